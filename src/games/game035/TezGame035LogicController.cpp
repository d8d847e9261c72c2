// Sum of the Previous Two: numbers come one at a time. Tap the one that is the sum of the two before it.

#include "framework/TezStreamGame.h"
#include "games/game035/Levels.h"

namespace tez::game035 {
namespace {

constexpr SpeedGrade kGrade{.thresholds = kQuarterSeconds};
// By this number of a question the sum has come.
constexpr int kLastNumber = 11;

class TezGame035LogicController final : public TezStreamGame {
  void InitValues() override {
    using namespace looks;
    level = BeginQuestion(kLevels);
    numbers.clear();
    templatePiece = RandomOne(Palette{{Circle, Square, Heart, Hexagon}, {Red, Green, Blue, Yellow}}.AllLooks({}));
  }

  void InitPieces() override {
    sumNeeded = numbers.size() < 2 ? 0 : numbers.end()[-1] + numbers.end()[-2];
    numbers.push_back(DrawNumber());
    board.Add(templatePiece).SetText(std::to_string(numbers.back()));
  }

  int DrawNumber() const {
    if (sumNeeded == 0) return Random::Range(2, level.maxNumber + 1);
    return DrawIsOverdue(kLastNumber) || Random::Range(0, 10) == 0 ? sumNeeded : Random::Range(2, sumNeeded + 1);
  }

  void PlacePieces() override { PlacePiecesRandomly(board); }

  void UpdateInstructions() override { ConfigureUIText(Instruction("text1"), false); }

  Routine WaitForInput() override {
    return WaitForInputThreshold(DrawWaitTime(level, IsTheSum()), [this] { IsTheSum() ? Miss() : NextStep(); });
  }

  void Process(TezGamePiece&) override { Answer(IsTheSum(), Grade(kGrade, StepQuestionTimeSpent())); }

  bool IsTheSum() const { return numbers.back() == sumNeeded; }

  DifficultyLevelData level{};
  TezGamePieceModel templatePiece;
  // Those of this question so far; the last is on the screen.
  std::vector<int> numbers;
  // 0 during the first two numbers.
  int sumNeeded = 0;
};

const GameTemplate<TezGame035LogicController> kTemplate(TezGameType::Game035);

}  // namespace
}  // namespace tez::game035
