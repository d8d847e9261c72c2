// Tap the Second Greatest: of all the numbers on the board, tap the one just below the greatest.

#include "framework/TezMiniGame.h"
#include "framework/rules/NumberTiles.h"
#include "framework/rules/Staggered.h"
#include "games/game039/Levels.h"

namespace tez::game039 {
namespace {

constexpr SpeedGrade kGrade{.thresholds = {0.7, 0.8, 0.9, 1.0, 1.1, 1.2, 1.3, 1.4, 1.5}, .perLevel = 0.03, .cap = 50};
constexpr float kThreeDigitSize = 0.34f;

class TezGame039LogicController final : public TezMiniGame {
  void InitPieces() override {
    const auto& level = BeginQuestion(kLevels);
    const TezGamePieceModel look = DrawNumberTileLook();
    for (const int rise : DrawStaggered(level.numOfObjects, level.minRangeJump, level.maxRangeJump + 1)) {
      board.Add(look).SetText(std::to_string(level.minNumber + rise));
    }
    thePiece = &board[board.size() - 2];

    // Left to shrink by themselves, the numbers would each have another size.
    if (board[board.size() - 1].Text().size() > 2) {
      for (TezGamePiece* tile : board) tile->textMesh->fontSize = kThreeDigitSize;
    }
  }

  void PlacePieces() override { PlaceAt(board, Shuffled(CreateGrid(6, 8).Positions())); }

  void UpdateInstructions() override { ConfigureUIText(Instruction("text1"), false); }

  void Process(TezGamePiece& tapped) override { Answer(&tapped == thePiece, kGrade); }

  TezGamePiece* thePiece = nullptr;
};

const GameTemplate<TezGame039LogicController> kTemplate(TezGameType::Game039);

}  // namespace
}  // namespace tez::game039
