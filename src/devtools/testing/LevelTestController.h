#pragma once

#include <deque>

#include "catalogue/TezGameType.h"
#include "platform/scene/Component.h"
#include "platform/scene/Signal.h"

namespace tez {

// The level sweep: starts every live game at every level, one a second, and names each in the log. Nobody answers.
class LevelTestController final : public Component {
 public:
  static constexpr int kMinLevel = 1;
  static constexpr int kMaxLevel = 100;
  static constexpr double kPauseTime = 1;

  // Stays with the first game for ever.
  bool repeat = false;

  // A game has just been started, at that level.
  Signal<TezGameType, int> started;
  // The last game is gone, or one did not load.
  Signal<> ended;

 private:
  void Start() override;
  void LoadGame();
  // False when every game has had its last level.
  bool ChooseNextLevel();

  std::deque<TezGameType> gameTypes;
  TezGameType currentType = TezGameType::Template;
  int currentDifficulty = 1000;
};

}  // namespace tez
