/*
 * Taps the pieces that have no look-alike on the other side of x = 0.
 */
#include "support/autoplay/SharpPlayer.h"

namespace tez {
namespace {

class Game033Player final : public SharpPlayer {
  Routine PlayQuestion() override {
    co_await Ready();
    const SeenPieces pieces = screen->Pieces();
    for (const SeenPiece& piece : pieces) {
      const auto isTwin = [&](const SeenPiece& p) {
        // Only opposite signs give a negative product, so a piece is never its own twin.
        return p.Look() == piece.Look() && p.position.x * piece.position.x < 0;
      };
      if (std::ranges::none_of(pieces, isTwin)) co_await TapWhenReady(piece.position);
    }
  }
};

const PlayerOf<Game033Player> kPlayer(TezGameType::Game033);

}  // namespace
}  // namespace tez
