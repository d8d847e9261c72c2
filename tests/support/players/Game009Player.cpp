/*
 * Splits the board at x = 0 and, for each tile on the left, taps it and then the one tile on the
 * right that shares a color with it.
 */
#include "support/autoplay/SeenWords.h"
#include "support/autoplay/SharpPlayer.h"

namespace tez {
namespace {

class Game009Player final : public SharpPlayer {
  Routine PlayQuestion() override {
    co_await Ready();
    const SeenPieces left = Where(screen->Pieces(), [](const SeenPiece& tile) { return tile.position.x < 0; });
    const SeenPieces right = Where(screen->Pieces(), [](const SeenPiece& tile) { return tile.position.x > 0; });
    // Both sides are read before the first tap, so the taps go to remembered positions.
    for (const SeenPiece& tile : left) {
      const SeenPiece partner = TheOne(right, [&](const SeenPiece& other) { return ShareAColor(tile, other); });
      co_await TapWhenReady(tile.position);
      co_await TapWhenReady(partner.position);
    }
  }
};

const PlayerOf<Game009Player> kPlayer(TezGameType::Game009);

}  // namespace
}  // namespace tez
