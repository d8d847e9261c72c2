#pragma once

#include <limits>

#include "framework/TezStreamGame.h"
#include "framework/rules/CountedGroups.h"

namespace tez {

// A stream of groups to count. Each group draws a count, and the one that draws the needed count is the last. Then four
// buttons ask for the total.
class TezTallyGame : public TezStreamGame {
 protected:
  // For InitValues.
  template <class Row>
  void BeginTally(const Row& level) {
    totalValue = boredomCounter = 0;
    finishedTheShow = false;
    countNeeded = DrawCountNeeded(level);
  }

  // For WaitForInput: a group times out, and the question for the total does not.
  template <class Row>
  Routine WaitForGroup(Row level) {
    if (!finishedTheShow) co_await WaitForInputThreshold(DrawWaitTime(level, IsLastGroup()), [this] { NextStep(); });
  }

  // Fills the rows from the bottom, or from the row above it. Taking turns keeps a group from passing for the last one.
  void PlaceInRows(const Pieces& pieces, bool isRaised) const;

  // What follows the last group: AskForTotal and a wait.
  virtual Routine FinishTheShow() = 0;
  void AskForTotal(int lowestCaption = std::numeric_limits<int>::min());

  Routine StepQuestion() override;
  void Process(TezGameUIButtonPressedType button) override;

  int countNeeded = 0;
  int countGenerated = 0;
  // The groups of this question so far, and what there was to count in them.
  int boredomCounter = 0;
  int totalValue = 0;

 private:
  bool IsLastGroup() const { return countGenerated == countNeeded; }

  bool finishedTheShow = false;
  int theAnswer = 0;
};

}  // namespace tez
