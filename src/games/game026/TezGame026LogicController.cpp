// Crowd Count: groups of pieces come and go. Count them all, and press the total.

#include "framework/TezStreamGame.h"
#include "games/game026/Levels.h"

namespace tez::game026 {
namespace {

constexpr SpeedGrade kGrade{.thresholds = kQuarterSeconds, .perLevel = 0.08, .cap = 25};
constexpr int kCols = 5;
constexpr int kRows = 8;

// The total and three wrong ones near it, in random order.
std::vector<std::string> Captions(int total) {
  std::vector<std::string> captions;
  int up = total;
  int down = total;
  for (int i = 0; i < 4; ++i) captions.push_back(std::to_string(RandomBoolean() ? ++up : --down));
  captions[Random::Range(0, 4)] = std::to_string(total);
  return Shuffled(captions);
}

class TezGame026LogicController final : public TezStreamGame {
  Routine StepQuestion() override {
    ResetPieces();
    if (IsLastGroup()) {
      finishedTheShow = true;
      co_await Seconds(QuestionPreWaitTime());
      AskForTotal();
    } else {
      InitPieces();
      PlacePieces();
      co_await StartPieces();
    }
  }

  void InitValues() override {
    level = BeginQuestion(kLevels);
    totalValue = boredomCounter = 0;
    finishedTheShow = false;
    countNeeded = Random::Range(level.minObjects - 2, (level.minObjects + level.maxObjects) / 2);
  }

  void InitPieces() override {
    ++boredomCounter;
    countGenerated = DrawCount();
    int size = Random::Range(level.minObjects, level.maxObjects);
    if (size <= countNeeded) size = countNeeded + Random::Range(2, 5);
    size = countGenerated < 0 ? size - countGenerated : std::max(size, countGenerated);

    board.Add(DrawLooks(kCommonLadder.At(level.modelList * level.modelList).AllLooks(), size));
    SetTappable(board, false);
    totalValue += size;
  }

  // Never the needed count before `minGroups`; after that ever more likely, until it is certain.
  int DrawCount() const {
    if (boredomCounter < level.minGroups) return countNeeded + RandomOne(std::array{-2, -1, 1, 2});
    const bool isForced =
        boredomCounter > level.minGroups && Random::Range(0, 2 * level.minGroups - boredomCounter) == 0;
    return isForced ? countNeeded : countNeeded + Random::Range(-2, 3);
  }

  // Every other group starts a row higher, so that one is not taken for the last.
  void PlacePieces() override {
    const TezGrid grid = CreateGrid(kCols, kRows);
    const int firstCell = boredomCounter % 2 * kCols;
    for (int i = 0; i < board.size(); ++i) board[i].SetPosition(grid.PositionOf(firstCell + i));
  }

  Routine WaitForInput() override {
    if (finishedTheShow) co_return;
    const float seconds = IsLastGroup() ? (level.minWaitTime + level.maxWaitTime) / 2
                                        : Random::Range(level.minWaitTime, level.maxWaitTime);
    co_await WaitForInputThreshold(seconds, [this] { NextStep(); });
  }

  void UpdateInstructions() override { ConfigureUIText(Instruction("text1"), true); }

  void AskForTotal() {
    const std::vector<std::string> captions = Captions(totalValue);
    theAnswer = static_cast<int>(std::ranges::find(captions, std::to_string(totalValue)) - captions.begin());
    ConfigureUIText(Instruction("text2"), false, captions);
  }

  void Process(TezGameUIButtonPressedType button) override {
    Answer(finishedTheShow && static_cast<int>(button) == theAnswer, Grade(kGrade, StepQuestionTimeSpent()));
  }

  bool IsLastGroup() const { return countGenerated == countNeeded; }

  DifficultyLevelData level{};
  // Neither is shown. Each group draws a count, which bears on its size, and the one that draws the needed is the last.
  int countNeeded = 0;
  int countGenerated = 0;
  // The groups of this question so far, and their pieces.
  int boredomCounter = 0;
  int totalValue = 0;
  bool finishedTheShow = false;
  int theAnswer = 0;
};

const GameTemplate<TezGame026LogicController> kTemplate(TezGameType::Game026);

}  // namespace
}  // namespace tez::game026
