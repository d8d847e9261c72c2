/*
 * Shows TezRoot in the offscreen window and walks a game from its start panel through the tutorial
 * and countdown into play. Time moves only through Step(), which advances the engine's clock by
 * one sandbox frame before running it.
 */
#include "support/RealScreen.h"

#include <stdexcept>

#include "catalogue/TezEvent.h"
#include "data/models/TezGame.h"
#include "framework/GameManager.h"
#include "shell/TezRootController.h"
#include "shell/host/GameHost.h"
#include "support/Sandbox.h"

namespace tez {
namespace {

void Step() {
  Engine::Current().clock.Advance(Sandbox::kFrame);
  Engine::Current().RunFrame();
}

}  // namespace

RealScreen::RealScreen() {
  TezGame::Instance().model.didShowWelcome = true;
  Engine::Current().LoadScene("TezRoot");
  Step();
  Step();
}

void RealScreen::LoadGame(TezGameType gameType) {
  SendEvent(TezEvent::PLAY_GAME, gameType);
  Step();
}

void RealScreen::SaveIntroduction(const std::filesystem::path& stem) {
  SavePng(stem.string() + "-start.png");
  if (!window.IsVisible("showTutorial")) return;
  window.Click("showTutorial");
  // Each page is saved before looking for the next button, so the last page, which has none, is
  // saved too: two clicks on tutorialNext leave three tutorial pictures.
  for (int page = 1;; ++page) {
    SavePng(stem.string() + "-tutorial" + std::to_string(page) + ".png");
    if (!window.IsVisible("tutorialNext")) break;
    window.Click("tutorialNext");
  }
  window.Click("closeTutorial");
}

void RealScreen::StartGame() {
  Engine::Current().Scene().Get<TezRootController>()->Host().StartGame();
  // Measured on the stepped clock, so a slow machine cannot use up the one second of slack.
  const double deadline = Engine::Current().clock.RealTime() + CountdownPanel::kSeconds + 1;
  while (!GameManager::Instance()->IsGameActive()) {
    if (Engine::Current().clock.RealTime() > deadline) throw std::runtime_error("The game did not start");
    Step();
  }
}

}  // namespace tez
