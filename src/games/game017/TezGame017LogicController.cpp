// Same Color or Shape: rows of five. Is every row all of one colour or all of one shape?

#include "framework/TezMiniGame.h"
#include "framework/pieces/Scenery.h"
#include "games/game017/Levels.h"
#include "games/game017/Row.h"

namespace tez::game017 {
namespace {

using namespace looks;

// Draws rows of pieces and asks one yes-or-no question about the whole board. InitPieces settles
// the right button before it draws a row, PlacePieces fits the rows to the height at hand, and
// Process compares the pressed button with the stored one. The pieces themselves take no taps.
constexpr SpeedGrade kGrade{
    .thresholds = {1.0, 1.25, 1.5, 1.75, 2.0, 2.25, 2.5, 2.75, 3.0}, .perLevel = 0.01, .cap = 25};
constexpr LookLadder kLadder{{Circle, Square, Triangle, Star, Heart, Cross, Hourglass, Clover}, kCommonLadder.colors};
// The height that a row of full-sized pieces takes, with its band and the gap to the next.
constexpr float kRowPitch = 1.25f;

class TezGame017LogicController final : public TezMiniGame {
  void InitPieces() override {
    level = BeginQuestion(kLevels);
    const Looks pool = Shuffled(kLadder.At(level.modelList).AllLooks());
    // The draw covers twice as many values as there are rows, so half of them mean no intruder.
    // With four rows, 0 to 3 name the row that breaks the rule and 4 to 7 name none.
    const int intruderRow = Random::Range(0, 2 * level.numOfRows);
    buttonAnswer = intruderRow < level.numOfRows ? TezGameUIButtonPressedType::Two : TezGameUIButtonPressedType::One;
    for (int row = 0; row < level.numOfRows; ++row) board.Add(DrawRow(pool, pool[row], row == intruderRow));
    SetTappable(board, false);
  }

  void PlacePieces() override {
    const TezGrid grid = CreateGrid(kRowLength, level.numOfRows);
    PlaceAt(board, grid.Positions());
    const Vec2 area = GameBounds().Size();
    // A height of 8 shared by eight rows gives 1 / 1.25 = 0.8. With few rows the cap keeps the
    // pieces at full size.
    const float scale = std::min(1.f, area.y / level.numOfRows / kRowPitch);
    for (TezGamePiece* piece : board) piece->SetScale(scale);

    // The bands of the last question go first, as the row count and the scale may have changed.
    // The pointer is null until the first placement.
    if (bands) bands->Destroy();
    bands = &Object().AddChild("Bands");
    for (int row = 0; row < level.numOfRows; ++row) {
      Scenery::AddPanel(*bands, Bounds::Around(grid.PositionOf(kRowLength / 2, row), {area.x, 1.15f * scale}));
    }
  }

  void UpdateInstructions() override {
    // The order of the labels matters: yes stands for One and no for Two in buttonAnswer.
    ConfigureUIText(Instruction(Difficulty() == 1 ? "text1b" : "text1a"), false,
                    std::vector{Localisation::Text("popup/button/yes"), Localisation::Text("popup/button/no")});
  }

  void Process(TezGameUIButtonPressedType button) override { Answer(button == buttonAnswer, kGrade); }

  DifficultyLevelData level{};
  TezGameUIButtonPressedType buttonAnswer{};
  SceneObject* bands = nullptr;
};

const GameTemplate<TezGame017LogicController> kTemplate(TezGameType::Game017);

}  // namespace
}  // namespace tez::game017
