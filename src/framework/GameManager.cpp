/*
 * Holds one loaded game by a weak pointer to its state machine and forwards commands to it. Load
 * creates a game under this object and leaves the start to Initiate, while LoadTestGame adopts one
 * from the scene and starts it at once. Once the game object is gone the pointer reads as null,
 * and commands do nothing beyond the sound of a tap or click.
 */
#include "framework/GameManager.h"

#include "data/training/TrainingDataManager.h"
#include "framework/TezLogicController.h"
#include "platform/device/Audio.h"
#include "platform/scene/Templates.h"

namespace tez {

void GameManager::Awake() {
  // The callback stays with the data manager, so it holds this object weakly and answers false
  // once it is gone.
  TrainingDataManager::Instance()->isTrainingGameLoaded = [self = Weak(*this)] { return self && self->IsTraining(); };
}

TezGameSMController* GameManager::Load(TezGameType gameType, bool isTraining) {
  Destroy();
  SceneObject* game = Instantiate(EnumName(gameType), Object());
  if (!game) {
    CustomDebug::LogError("The game type {} matches no game template", EnumName(gameType));
    return nullptr;
  }
  auto* machine = game->Get<TezGameSMController>();
  if (!machine) {
    CustomDebug::LogError("The template {} lacks a TezGameSMController", game->name);
    // `gameSM` does not point here yet, so a later Destroy would not reach this object.
    game->Destroy();
    return nullptr;
  }
  gameSM = *machine;
  machine->isTraining = isTraining;
  didBackground = false;
  TrainingDataManager::Instance()->OnGameLoaded();
  return machine;
}

void GameManager::Destroy() {
  if (!gameSM) return;
  // A game that goes while paused must not leave the world frozen.
  gameSM->Resume();
  gameSM->Object().Destroy();
}

void GameManager::LoadTestGame() {
  if (gameSM) return;
  const auto found = Engine::Current().Scene().FindAll<TezGameSMController>();
  if (found.empty()) return;
  // Takes the first machine found; others in the scene are not started.
  gameSM = *found.front();
  Initiate();
}

void GameManager::Initiate() {
  if (gameSM) gameSM->Initiate();
}

void GameManager::Pause() {
  if (gameSM) gameSM->Pause();
}

void GameManager::Resume() {
  if (gameSM) gameSM->Resume();
}

void GameManager::Restart() {
  if (gameSM) gameSM->Restart();
}

void GameManager::Quit() {
  if (gameSM) gameSM->Quit();
}

void GameManager::Process(TezGamePiece& tappedPiece) {
  constexpr const char* kTapSounds[] = {"tap0", "tap1", "tap2"};
  Audio::Instance().Play(RandomOne(kTapSounds));
  if (gameSM) gameSM->Process(tappedPiece);
}

void GameManager::Process(TezGameUIButtonPressedType button) {
  Audio::Instance().Play("click");
  if (gameSM) gameSM->Process(button);
}

void GameManager::PressAnswerButton(int number) {
  // Numbers 1 to 3 pass unchanged, while 0, 7 or -1 give button 0. A paused game ignores the press
  // too, because its state then reads as Paused.
  if (IsWaitingForInput()) Process(static_cast<TezGameUIButtonPressedType>(number >= 1 && number <= 3 ? number : 0));
}

int GameManager::ChangeDifficulty(bool increment) {
  return gameSM ? gameSM->LogicController().ChangeDifficulty(increment) : -1;
}

TezGameType GameManager::GameType() const {
  if (gameSM) return gameSM->GameType();
  CustomDebug::LogError("gameSM is null, please make sure to call GameManager.Load() prior");
  return TezGameType::Template;
}

}  // namespace tez
