// Pay Attention!: shapes set off one after another, then all stop. Tap them in the order in which they started.

#include "framework/TezMiniGame.h"
#include "framework/rules/Staggered.h"
#include "games/game011/Levels.h"

namespace tez::game011 {
namespace {

// Sets some of the shapes moving at staggered times, freezes the board and checks that they are
// tapped in starting order. InitPieces fixes that order before anything moves, StartPieces hands
// out the delays along it, and Process compares a tap with the entry at StepsTaken.
constexpr SpeedGrade kGrade{.thresholds = kQuarterSeconds};

Looks PieceLooks() {
  using namespace looks;
  return Palette{{Square, Circle, Triangle, Cross, Heart, Diamond}, {Red, Green, Blue}}.AllLooks(
      {.physicsEnabled = true});
}

class TezGame011LogicController final : public TezMiniGame {
  Routine ShowQuestion() override {
    co_await ShowAfterPreWait();
    ConfigureUIText(Instruction("text2"), false);
    board.Freeze();
  }

  void InitPieces() override {
    level = BeginQuestion(kLevels);
    order = Shuffled(board.Add(DrawDistinct(PieceLooks(), level.totalPieces)));
    // The pieces cut off here stay on the board as decoys. piecesToMove may not exceed
    // totalPieces, or the list would be padded with null pointers.
    order.resize(level.piecesToMove);
  }

  void PlacePieces() override { PlacePiecesRandomly(board); }

  void UpdateInstructions() override { ConfigureUIText(Instruction("text1"), true); }

  Routine StartPieces() override {
    ShowAll(board);
    const std::vector<float> delays = DrawStaggered(level.piecesToMove, level.minDelay, level.maxDelay);
    for (int i = 0; i < level.piecesToMove; ++i) {
      const float speed = Random::Range(level.minSpeed, level.maxSpeed);
      order[i]->StartMovement(delays[i], speed, Random::InsideUnitCircle());
    }
    // The last delay is the longest. If it is 3 seconds, the wait is 6, which leaves the last
    // mover 3 seconds to be seen.
    co_await Seconds(2 * delays.back());
  }

  void Process(TezGamePiece& tapped) override {
    const bool isNext = &tapped == order[StepsTaken()];
    if (isNext) Vanish(tapped);
    AnswerStep(isNext, kGrade, level.piecesToMove);
  }

  DifficultyLevelData level{};
  // The movers, earliest first.
  Pieces order;
};

const GameTemplate<TezGame011LogicController> kTemplate(TezGameType::Game011);

}  // namespace
}  // namespace tez::game011
