// Crowd Count: groups of pieces come and go. Count them all, and press the total.

#include "framework/TezTallyGame.h"
#include "games/game026/Levels.h"

namespace tez::game026 {
namespace {

class TezGame026LogicController final : public TezTallyGame {
  void InitValues() override {
    level = BeginQuestion(kLevels);
    BeginTally(level);
  }

  void InitPieces() override {
    ++boredomCounter;
    countGenerated = DrawCount();
    int size = DrawGroupSize(level, countNeeded);
    // The count is never shown: it only bears on the size.
    size = countGenerated < 0 ? size - countGenerated : std::max(size, countGenerated);

    board.Add(DrawLooks(kCommonLadder.At(level.modelList * level.modelList).AllLooks(), size));
    SetTappable(board, false);
    totalValue += size;
  }

  // Never the needed count before `minGroups`; after that ever more likely, until it is certain.
  int DrawCount() const {
    if (boredomCounter < level.minGroups) return DrawNearMiss(countNeeded);
    const bool isForced =
        boredomCounter > level.minGroups && Random::Range(0, 2 * level.minGroups - boredomCounter) == 0;
    return isForced ? countNeeded : countNeeded + Random::Range(-2, 3);
  }

  void PlacePieces() override { PlaceInRows(board, boredomCounter % 2 == 1); }

  void UpdateInstructions() override { ConfigureUIText(Instruction("text1"), true); }

  Routine WaitForInput() override { return WaitForGroup(level); }

  Routine FinishTheShow() override {
    co_await Seconds(QuestionPreWaitTime());
    AskForTotal();
  }

  DifficultyLevelData level{};
};

const GameTemplate<TezGame026LogicController> kTemplate(TezGameType::Game026);

}  // namespace
}  // namespace tez::game026
