/*
 * Presses yes if in every row the pieces all have one shape or all have one color, and no
 * otherwise.
 */
#include "platform/device/Localisation.h"
#include "support/autoplay/SharpPlayer.h"

namespace tez {
namespace {

class Game017Player final : public SharpPlayer {
  Routine PlayQuestion() override {
    co_await Ready();
    const SeenPieces pieces = screen->Pieces();
    const bool allRowsHold = std::ranges::all_of(pieces, [&](const SeenPiece& piece) {
      // The row is gathered around each piece by height, and includes the piece itself.
      const SeenPieces row =
          Where(pieces, [&](const SeenPiece& p) { return std::abs(p.position.y - piece.position.y) < 0.1f; });
      // In a row of three, two of one color are not enough.
      return std::ranges::count(row, piece.shape, &SeenPiece::shape) == std::ssize(row) ||
             std::ranges::count(row, piece.color, &SeenPiece::color) == std::ssize(row);
    });
    screen->Press(Localisation::Text(allRowsHold ? "popup/button/yes" : "popup/button/no"));
  }
};

const PlayerOf<Game017Player> kPlayer(TezGameType::Game017);

}  // namespace
}  // namespace tez
