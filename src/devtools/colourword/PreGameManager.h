#pragma once

#include "games/colourword/PreBoard.h"
#include "platform/scene/Clock.h"

namespace tez {

// The colour-word game of the stand-alone shell. It deals only when told to, times each puzzle and keeps statistics.
class PreGameManager final : public Component {
 public:
  void StartGame();
  void StopGame();

  const PreBoard& Board() const { return *board; }
  double SessionTimeSpent() const { return stopwatch.Seconds(); }

  Stopwatch stopwatch;

 private:
  void Awake() override;
  void GameOver();

  PreBoard* board = nullptr;
};

}  // namespace tez
