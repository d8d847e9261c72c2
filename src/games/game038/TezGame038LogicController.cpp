// Where Do I Belong?: objects come in pairs, one on each side. Say on which side one of them was.

#include "framework/TezStreamGame.h"
#include "framework/pieces/Scenery.h"
#include "games/game038/Levels.h"

namespace tez::game038 {
namespace {

constexpr SpeedGrade kGrade{.thresholds = kQuarterSeconds, .perLevel = 0.08, .cap = 50};

class TezGame038LogicController final : public TezStreamGame {
  Routine Init() override {
    Scenery::AddCenterLine(Object(), GameBounds());
    co_await NextFrame();
  }

  void InitValues() override {
    level = BeginQuestion(kLevels);
    totalPairs = Random::Range(level.minObjects, level.maxObjects + 1);
    looks = DrawDistinct(kCommonLadder.At(level.modelList).AllLooks(), 2 * totalPairs);
    const TezGrid grid = CreateGrid(6, 8);
    cells = {Shuffled(grid.LeftHalf()), Shuffled(grid.RightHalf())};
  }

  // Each step shows one pair, and the step after the last asks the question.
  bool IsShowingPair() const { return QuestionStep() < totalPairs; }

  void InitPieces() override {
    for (const int side : {0, 1}) {
      board.AddUntappable(looks[2 * QuestionStep() + side]).SetPosition(cells[side][QuestionStep()]);
    }
  }

  void UpdateInstructions() override { ConfigureUIText(Instruction("text1"), true); }

  Routine WaitForInput() override {
    if (IsShowingPair()) co_await WaitForInputThreshold(DrawWaitTime(level, false), [this] { NextStep(); });
  }

  Routine StepQuestion() override {
    ResetPieces();
    if (IsShowingPair()) {
      InitPieces();
      co_await StartPieces();
    } else {
      co_await Seconds(QuestionPreWaitTime());
      AskForSide();
    }
  }

  void AskForSide() {
    const int asked = Random::Range(0, 2 * totalPairs);
    buttonAnswer = asked % 2;
    const std::vector<std::string> sides = {InstructionOf(TezGameType::Game028, "button3"),
                                            InstructionOf(TezGameType::Game028, "button4")};
    ConfigureUIText(Instruction("text2"), false, sides, looks[asked]);
  }

  void Process(TezGameUIButtonPressedType button) override {
    Answer(static_cast<int>(button) == buttonAnswer, Grade(kGrade, StepQuestionTimeSpent()));
  }

  DifficultyLevelData level{};
  int totalPairs = 0;
  // In the order in which they come, left before right.
  Looks looks;
  // Those of the left half, and those of the right.
  std::array<std::vector<Vec2>, 2> cells;
  int buttonAnswer = 0;
};

const GameTemplate<TezGame038LogicController> kTemplate(TezGameType::Game038);

}  // namespace
}  // namespace tez::game038
