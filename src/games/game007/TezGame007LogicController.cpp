// Quick Count: scatters of objects follow one another. Tap when one holds exactly the named number of targets.

#include "framework/TezStreamGame.h"
#include "framework/rules/CountedGroups.h"
#include "framework/rules/TargetScatter.h"
#include "games/game007/Levels.h"

namespace tez::game007 {
namespace {

// Plays a stream of scatters against one fixed question. InitValues picks the level, the target
// and the number to wait for, and InitPieces then deals a scatter whose count may or may not hit
// that number. IsTheMoment compares the two counts, and both a tap and a timeout are judged by it.
constexpr SpeedGrade kGrade{.thresholds = kQuarterSeconds, .perLevel = 0.05, .cap = 25};

class TezGame007LogicController final : public TezStreamGame {
  Routine Init() override {
    AddTapCatcher();
    co_await NextFrame();
  }

  void InitValues() override {
    level = BeginQuestion(kLevels);
    target = Target::Draw(kCommonLadder.At(level.modelList), level.questionType);
    countNeeded = DrawCountNeeded(level);
  }

  void InitPieces() override {
    const int objects = DrawGroupSize(level, countNeeded);
    // The upper bound is exclusive, so a needed count of 5 gives 3, 4, 5 or 6. An overdue draw
    // then overrides the result with 5.
    countGenerated = Random::Range(countNeeded - 2, countNeeded + 2);
    if (DrawIsOverdue()) countGenerated = countNeeded;

    const auto scatter = TargetScatter::Draw(target, kCommonLadder.At(level.modelList), level, countGenerated, objects);
    board.Add(scatter.answers);
    board.Add(scatter.misleads);
    SetTappable(board, false);
  }

  void PlacePieces() override { PlacePiecesRandomly(Shuffled(board)); }

  void UpdateInstructions() override {
    ConfigureUIText(Instruction("text1", {{"NUMBER", std::to_string(countNeeded)}, {"NAME", target.Name()}}), false);
  }

  Routine WaitForInput() override {
    // Letting a matching scatter run out is a miss; letting another one pass just moves the stream
    // on.
    return WaitForInputThreshold(DrawWaitTime(level, IsTheMoment()), [this] { IsTheMoment() ? Miss() : NextStep(); });
  }

  void Process(TezGamePiece&) override { Answer(IsTheMoment(), Grade(kGrade, StepQuestionTimeSpent())); }

  bool IsTheMoment() const { return countGenerated == countNeeded; }

  DifficultyLevelData level{};
  Target target;
  int countNeeded = 0;
  int countGenerated = 0;
};

const GameTemplate<TezGame007LogicController> kTemplate(TezGameType::Game007);

}  // namespace
}  // namespace tez::game007
