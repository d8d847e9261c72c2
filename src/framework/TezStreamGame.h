#pragma once

#include "framework/TezMiniGame.h"

namespace tez {

// A mini-game whose question is a stream of items, one to a step. Each stays for a few seconds, and then the next
// comes. InitPieces and PlacePieces make one item.
class TezStreamGame : public TezMiniGame {
 protected:
  // Sets up what holds for the whole question, starting with BeginQuestion.
  virtual void InitValues() = 0;

  // The instruction, a second to read it, and the first item.
  Routine ShowQuestion() override {
    InitValues();
    InitPieces();
    PlacePieces();
    UpdateInstructions();
    co_await Seconds(1);
    co_await StartPieces();
  }

  // The next item, after the pre-wait.
  Routine StepQuestion() override {
    ResetPieces();
    InitPieces();
    PlacePieces();
    co_await Seconds(QuestionPreWaitTime());
    co_await StartPieces();
  }

  // Whether this item must be the one that the player is waiting for: ever more likely from the sixth item on, and
  // certain at the last.
  bool DrawIsOverdue(int lastItem = 9) const {
    constexpr int kFirstBoringItem = 6;
    const int item = QuestionStep() + 1;
    return item >= kFirstBoringItem && Random::Range(0, lastItem + 1 - item) == 0;
  }

  // The seconds that an item stays, whole ones if the level's are: the middle of the level's range for one that the
  // player is waiting for, and a draw from the range for any other.
  template <class Row>
  static auto DrawWaitTime(const Row& level, bool isAwaited) {
    return isAwaited ? (level.minWaitTime + level.maxWaitTime) / 2
                     : Random::Range(level.minWaitTime, level.maxWaitTime);
  }
};

}  // namespace tez
