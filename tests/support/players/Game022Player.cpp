/*
 * Adds up the numbers on the pieces of each look and presses the button for the look with the
 * largest sum.
 */
#include "support/autoplay/SharpPlayer.h"

namespace tez {
namespace {

class Game022Player final : public SharpPlayer {
  Routine PlayQuestion() override {
    co_await Ready();
    const SeenPieces pieces = screen->Pieces();
    // Pieces numbered 3, 3 and 4 with the same look give 10.
    const auto product = [&](const SeenPiece& kind) {
      int sum = 0;
      for (const SeenPiece& piece : pieces) sum += piece.Look() == kind.Look() ? piece.Number() : 0;
      return sum;
    };
    // Of all kinds on the board, whether they have a button or not.
    const int largest = product(std::ranges::max(pieces, {}, product));
    const SeenPieces& buttons = screen->buttonPieces;
    const SeenPiece best = TheOne(buttons, [&](const SeenPiece& kind) { return product(kind) == largest; });
    // Press gets the button's index, which is the place of its look among the button pieces.
    screen->Press(static_cast<int>(std::ranges::find(buttons, best.Look(), &SeenPiece::Look) - buttons.begin()));
  }
};

const PlayerOf<Game022Player> kPlayer(TezGameType::Game022);

}  // namespace
}  // namespace tez
