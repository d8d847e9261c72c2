// Filtered Count: groups of objects follow one another. Count all that are not the named target.

#include "framework/TezStreamGame.h"
#include "framework/rules/CountedGroups.h"
#include "framework/rules/TargetScatter.h"
#include "games/game031/Levels.h"

namespace tez::game031 {
namespace {

constexpr SpeedGrade kGrade{.thresholds = kQuarterSeconds, .perLevel = 0.08, .cap = 25};

class TezGame031LogicController final : public TezStreamGame {
  void InitValues() override {
    level = BeginQuestion(kLevels);
    totalValue = boredomCounter = 0;
    finishedTheShow = false;
    target = Target::Draw(kCommonLadder.At(level.modelList), level.questionType);
    countNeeded = DrawCountNeeded(level);
  }

  void InitPieces() override {
    const int objects = DrawGroupSize(level, countNeeded);
    ++boredomCounter;
    countGenerated = DrawCount();

    const auto scatter = TargetScatter::Draw(target, kCommonLadder.At(level.modelList), level, countGenerated, objects);
    board.Add(scatter.answers);
    totalValue += std::ssize(board.Add(scatter.misleads));
    SetTappable(board, false);
  }

  int DrawCount() const {
    if (boredomCounter < level.minGroups) return DrawNearMiss(countNeeded);
    if (boredomCounter > level.minGroups && Random::Range(0, boredomCounter) == 0) return countNeeded;
    return countNeeded + Random::Range(-2, 3);
  }

  // Every second group starts a row higher, so that the change cannot be missed.
  void PlacePieces() override {
    const int firstRow = boredomCounter % 2 == 0 ? 1 : 0;
    PlaceAt(Shuffled(board), CreateGrid(5, 8).Block({0, firstRow}, {4, 7}));
  }

  void UpdateInstructions() override {
    ConfigureUIText(
        Instruction("text1",
                    {{"NUMBER", std::to_string(countNeeded)}, {"NAME", target.Name()}, {"ARTICLE", target.Article()}}),
        false);
  }

  Routine WaitForInput() override {
    if (!finishedTheShow) co_await WaitForInputThreshold(DrawWaitTime(level, IsLastGroup()), [this] { NextStep(); });
  }

  Routine StepQuestion() override {
    finishedTheShow = IsLastGroup();
    ResetPieces();
    if (finishedTheShow) {
      AskForTotal();
      co_await Seconds(QuestionPreWaitTime());
    } else {
      InitPieces();
      PlacePieces();
      co_await StartPieces();
    }
  }

  void AskForTotal() {
    const auto choices = TotalChoices::Draw(totalValue, 1);
    theAnswer = choices.answer;
    ConfigureUIText(Instruction("text2"), false, choices.captions);
  }

  void Process(TezGameUIButtonPressedType button) override {
    Answer(static_cast<int>(button) == theAnswer, Grade(kGrade, StepQuestionTimeSpent()));
  }

  bool IsLastGroup() const { return countGenerated == countNeeded; }

  DifficultyLevelData level{};
  Target target;
  // The targets in the group that ends the show, and in the one on the screen.
  int countNeeded = 0;
  int countGenerated = 0;
  // The groups of this question so far, and the other objects in them.
  int boredomCounter = 0;
  int totalValue = 0;
  bool finishedTheShow = false;
  int theAnswer = 0;
};

const GameTemplate<TezGame031LogicController> kTemplate(TezGameType::Game031);

}  // namespace
}  // namespace tez::game031
