// Filtered Count: groups of objects follow one another. Count all that are not the named target.

#include "framework/TezStreamGame.h"
#include "framework/rules/Target.h"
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
    countNeeded = Random::Range(level.minObjects - 2, (level.minObjects + level.maxObjects) / 2);
  }

  void InitPieces() override {
    int objects = Random::Range(level.minObjects, level.maxObjects);
    if (countNeeded >= objects) objects = countNeeded + Random::Range(2, 5);
    ++boredomCounter;
    countGenerated = DrawTargetCount();

    const Looks pool = kCommonLadder.At(level.modelList).AllLooks();
    const Looks misleads = Shuffled(target.MisleadLooks(pool, level.similarityChallenge));
    const Looks answers = Shuffled(target.AnswerLooks(pool));
    board.Add(DrawLooks(answers, countGenerated, level.uniqueAnswerObjects));
    board.Add(DrawLooks(misleads, objects - countGenerated, level.uniqueMisleadObjects));
    SetTappable(board, false);
    totalValue += board.size() - countGenerated;
  }

  int DrawTargetCount() const {
    if (boredomCounter < level.minGroups) return countNeeded + RandomOne(std::array{-2, -1, 1, 2});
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

  // The wrong totals are three of four that spread outwards from the true one, up or down at random, and above zero.
  void AskForTotal() {
    std::vector<int> totals;
    for (int above = totalValue, below = totalValue; totals.size() < 4;) {
      totals.push_back(below > 1 && RandomBoolean() ? --below : ++above);
    }
    Shuffle(totals);
    theAnswer = Random::Range(0, 4);
    totals[theAnswer] = totalValue;

    std::vector<std::string> captions;
    for (const int total : totals) captions.push_back(std::to_string(total));
    ConfigureUIText(Instruction("text2"), false, captions);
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
