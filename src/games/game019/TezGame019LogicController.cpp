// Find the Copy: exactly two of the pieces are alike. Tap either.

#include "framework/TezMiniGame.h"
#include "games/game019/Levels.h"

namespace tez::game019 {
namespace {

using namespace looks;

// Fills the board with different looks, adds one of them a second time and scatters the lot.
// Process compares looks rather than pieces, so both twins count as right.
constexpr SpeedGrade kGrade{.thresholds = {0.8, 1.0, 1.2, 1.4, 1.6, 1.8, 2.0, 2.2, 2.4}, .perLevel = 0.1, .cap = 25};
constexpr LookLadder kLadder{{Circle, Square, Triangle, Star, Heart, Cross, Bow, Clover}, kCommonLadder.colors};

class TezGame019LogicController final : public TezMiniGame {
  void InitPieces() override {
    const auto& level = BeginQuestion(kLevels);
    // One short of the total, as the copy makes up the last: for 10 objects, 9 looks are drawn.
    // Fewer than 2 objects would leave back() with an empty list.
    const Looks looks = DrawDistinct(kLadder.At(level.modelList).AllLooks(), level.numOfObjects - 1);
    copiedLook = looks.back();
    board.Add(looks);
    board.Add(copiedLook);
  }

  void PlacePieces() override { PlacePiecesRandomly(board); }

  void UpdateInstructions() override { ConfigureUIText(Instruction("text1"), false); }

  void Process(TezGamePiece& tapped) override {
    const bool isCopy = tapped.Model() == copiedLook;
    if (isCopy) Vanish(tapped);
    Answer(isCopy, kGrade);
  }

  // Held by value, as the list it is taken from ends with InitPieces.
  TezGamePieceModel copiedLook;
};

const GameTemplate<TezGame019LogicController> kTemplate(TezGameType::Game019);

}  // namespace
}  // namespace tez::game019
