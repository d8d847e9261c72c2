#pragma once

#include <array>
#include <vector>

#include "devtools/legacy/LegacyView.h"
#include "platform/scene/Touch.h"

namespace tez {

// The legacy rock-paper-scissors scene: pick the hand to play against all the shown hands at once.
class RPSGenerator final : public Component {
 private:
  // Each beats the one before it, and rock beats scissors.
  enum Hand { Rock, Paper, Scissors };

  void Awake() override;
  void PuzzleGenerator();
  void ShowHands(const std::vector<Hand>& hands);
  Hand findTheAnswer(int theCondition) const;
  void HandlePress(const TouchStart& press);
  void CheckAnswer(Hand theAnswer);

  // The grid has one column more than this.
  int LevelReached() const { return score >= 10 ? 2 : score >= 5 ? 1 : 0; }

  LegacyView view{*this, "Rock, paper, scissors"};
  int score = 0;
  Hand theCorrectAnswer = Rock;
  // From the hand that is shown once to the one that is shown most.
  std::array<Hand, 3> randomChoices{Rock, Paper, Scissors};
  std::array<int, 3> randomOrderX{0, 1, 2};
  // A cell has no behaviour of its own, and is empty until the grid has grown to it.
  using HandScript = Sprite;
  // By row, then column.
  std::array<std::array<HandScript*, 3>, 3> handTiles{};
};

}  // namespace tez
