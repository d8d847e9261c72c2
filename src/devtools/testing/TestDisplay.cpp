/*
 * Ties a play display to the one loaded game: pausing and resuming go to the manager and to the
 * pause panel together, restart reloads the active scene, and the end of the game swaps the
 * display for the game-over panel.
 */
#include "devtools/testing/TestDisplay.h"

#include "catalogue/TezEvent.h"
#include "framework/GameManager.h"
#include "shell/host/GameDisplay.h"

namespace tez {
namespace {

constexpr float kSoundDelay = 0.2f;

}  // namespace

void TestDisplay::Awake() {
  manager = *GameManager::Instance();
  display = &Object().Add<GameDisplay>(Widget(view, "displaySlot"), kSoundDelay);
  display->InstantShow();

  view.On("pause", [this] { Pause(); });
  view.On("resume", [this] { Resume(); });
  view.On("restart", [] { Engine::Current().LoadScene(Engine::Current().ActiveSceneName()); });
  view.On("quit", ShowScenes);
  Listen(TezEvent::GAME_END, [this] { Callback_Game_End(); });
}

void TestDisplay::OnDestroy() {
  // The reference is weak, so the manager may already be gone when the scene comes down.
  if (manager) manager->Destroy();
  // The scene may go in the middle of a pause or of a shake.
  Engine::Current().clock.timeScale = 1;
  Engine::Current().cameraPosition = {};
}

void TestDisplay::Prepare(TezGameType gameType) const {
  gameName.SetText(std::string(EnumName(gameType)));
  // Awake sets `display`, so it has to run before this call.
  display->Prepare(gameType);
}

void TestDisplay::Pause() {
  manager->Pause();
  pausePanel->Show();
}

void TestDisplay::Resume() {
  pausePanel.Hide();
  manager->Resume();
}

void TestDisplay::Callback_Game_End() {
  display->Hide();
  gameOverPanel->Show();
}

}  // namespace tez
