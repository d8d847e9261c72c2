// Filtered Count: groups of objects follow one another. Count all that are not the named target.

#include "framework/TezTallyGame.h"
#include "framework/rules/TargetScatter.h"
#include "games/game031/Levels.h"

namespace tez::game031 {
namespace {

class TezGame031LogicController final : public TezTallyGame {
  void InitValues() override {
    level = BeginQuestion(kLevels);
    // Drawn once for the question and not per group, because the groups add up to one total that
    // leaves out this target.
    target = Target::Draw(kCommonLadder.At(level.modelList), level.questionType);
    BeginTally(level);
  }

  void InitPieces() override {
    const int objects = DrawGroupSize(level, countNeeded);
    ++boredomCounter;
    countGenerated = DrawCount();

    const auto scatter = TargetScatter::Draw(target, kCommonLadder.At(level.modelList), level, countGenerated, objects);
    board.Add(scatter.answers);
    // Adds the number of misleads really put on the board, so the total matches what was shown.
    // The targets are not part of it.
    totalValue += std::ssize(board.Add(scatter.misleads));
    SetTappable(board, false);
  }

  // Of targets.
  int DrawCount() const {
    // InitPieces has already raised the counter for this group. With a minGroups of 4, counters 1
    // to 3 give a near miss, 4 goes straight to the spread below, and 5 first has a one in five
    // chance of the needed count.
    if (boredomCounter < level.minGroups) return DrawNearMiss(countNeeded);
    if (boredomCounter > level.minGroups && Random::Range(0, boredomCounter) == 0) return countNeeded;
    // Up to two either way, the needed count included: 6 gives 4 to 8.
    return countNeeded + Random::Range(-2, 3);
  }

  // The board holds the targets first and the misleads after them; shuffling mixes the two.
  void PlacePieces() override { PlaceInRows(Shuffled(board), boredomCounter % 2 == 0); }

  void UpdateInstructions() override {
    ConfigureUIText(
        Instruction("text1",
                    {{"NUMBER", std::to_string(countNeeded)}, {"NAME", target.Name()}, {"ARTICLE", target.Article()}}),
        false);
  }

  Routine WaitForInput() override { return WaitForGroup(level); }

  Routine FinishTheShow() override {
    AskForTotal(1);
    co_await Seconds(QuestionPreWaitTime());
  }

  DifficultyLevelData level{};
  Target target;
};

const GameTemplate<TezGame031LogicController> kTemplate(TezGameType::Game031);

}  // namespace
}  // namespace tez::game031
