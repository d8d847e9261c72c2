#include "devtools/testing/LevelTestController.h"

#include <algorithm>

#include "catalogue/TezEvent.h"
#include "devtools/testing/TestDisplay.h"
#include "framework/GameManager.h"
#include "framework/TezLogicController.h"
#include "platform/scene/Templates.h"

namespace tez {
namespace {

void BuildScene(SceneObject& scene, bool repeat) {
  auto& display = scene.Add<TestDisplay>();
  auto& sweep = scene.Add<LevelTestController>();
  sweep.repeat = repeat;
  sweep.started.Connect(display, [&display](TezGameType game, int level) {
    display.Prepare(game);
    SendEvent(TezEvent::GAME_UPDATE_DIFFICULTY, level);
  });
  sweep.ended.Connect(display, [] { SendEvent(TezEvent::GAME_END); });
}

const Template kScene(
    "LevelTest", [](SceneObject& scene) { BuildScene(scene, false); }, Template::Kind::Scene);
const Template kRepeatingScene(
    "LevelTestRepeat", [](SceneObject& scene) { BuildScene(scene, true); }, Template::Kind::Scene);

}  // namespace

void LevelTestController::Start() {
  std::ranges::copy(LiveGameTypes(), std::back_inserter(gameTypes));
  LoadGame();
}

void LevelTestController::LoadGame() {
  GameManager& manager = *GameManager::Instance();
  manager.Destroy();
  if (!ChooseNextLevel()) return ended.Emit();

  CustomDebug::LogWarning("----------------------------------- Init: {}, Difficulty: {}", EnumName(currentType),
                          currentDifficulty);
  TezGameSMController* gameSM = manager.Load(currentType, false);
  if (!gameSM) return ended.Emit();
  gameSM->LogicController().difficultyAdjustment = currentDifficulty;
  gameSM->Initiate();
  started.Emit(currentType, currentDifficulty);
  Invoke(kPauseTime, [this] { LoadGame(); });
}

bool LevelTestController::ChooseNextLevel() {
  if (currentDifficulty < kMaxLevel) {
    ++currentDifficulty;
    return true;
  }
  if (!repeat || currentDifficulty > kMaxLevel) {
    if (gameTypes.empty()) return false;
    currentType = gameTypes.front();
    gameTypes.pop_front();
  }
  currentDifficulty = kMinLevel;
  return true;
}

}  // namespace tez
