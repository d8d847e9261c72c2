// Align It!: a circle slides to and fro. Stop it right below the square.

#include "framework/TezMiniGame.h"
#include "games/game016/Levels.h"

namespace tez::game016 {
namespace {

// Graded by how far the two centres are apart, sideways.
constexpr SpeedGrade kGrade{.thresholds = {0.05, 0.08, 0.11, 0.15, 0.19, 0.24, 0.29, 0.35, 0.4}};
// Wider than the last threshold, so a stop 0.45 away still counts as right.
constexpr float kTolerance = 0.5f;
constexpr float kStartDelay = 1;
constexpr int kCols = 5;
constexpr int kRows = 7;

class TezGame016LogicController final : public TezMiniGame {
  Routine ShowQuestion() override {
    co_await ShowAfterPreWait();
    ConfigureUIText(Instruction("text2"), false);
  }

  void InitPieces() override {
    level = BeginQuestion(kLevels);
    fixedPoint = &board.Add({TezShapeType::Square, RandomOne(BasicPalette().colors), true});
    movingPiece = &board.Add({TezShapeType::Circle, RandomOne(BasicPalette().colors), true});
  }

  void PlacePieces() override {
    // The upper bound is exclusive, so the square stands in column 1, 2 or 3, with a free column
    // on either side.
    const int guideCol = Random::Range(1, kCols - 1);
    // Adding 1 to 4 and wrapping round can't land on the square's own column: 3 + 4 gives 7, which
    // wraps to 2.
    const int circleCol = (guideCol + Random::Range(1, kCols)) % kCols;
    const TezGrid grid = CreateGrid(kCols, kRows);
    fixedPoint->SetPosition(grid.PositionOf(guideCol, kRows - 1));
    movingPiece->SetPosition(grid.PositionOf(circleCol, kRows - 1 - level.distanceKept));
  }

  void UpdateInstructions() override { ConfigureUIText(Instruction("text1"), true); }

  Routine StartPieces() override {
    ShowAll(board);
    // The sign of the offset sends the circle away from the square first. Both pieces must be
    // placed by now, and in different columns, or the direction would be zero.
    const Vec2 awayFromGuide{Offset(), 0};
    movingPiece->StartMovement(kStartDelay, Random::Range(level.minSpeed, level.maxSpeed), awayFromGuide,
                               Freeze::PositionY);
    co_await Seconds(kStartDelay);
  }

  // Whichever piece was tapped, only the circle's present offset counts.
  void Process(TezGamePiece&) override {
    const float distance = std::abs(Offset());
    Answer(distance < kTolerance, Grade(kGrade, distance));
  }

  void StopPieces() override { board.Freeze(); }

  float Offset() const { return movingPiece->Position().x - fixedPoint->Position().x; }

  DifficultyLevelData level{};
  TezGamePiece* fixedPoint = nullptr;
  TezGamePiece* movingPiece = nullptr;
};

const GameTemplate<TezGame016LogicController> kTemplate(TezGameType::Game016);

}  // namespace
}  // namespace tez::game016
