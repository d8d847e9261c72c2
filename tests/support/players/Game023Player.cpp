/*
 * Remembers the pieces shown after 1.5 s, then taps those that are no longer where they were.
 */
#include "support/autoplay/SharpPlayer.h"

namespace tez {
namespace {

class Game023Player final : public SharpPlayer {
  Routine PlayQuestion() override {
    co_await Seconds(1.5);
    const SeenPieces box = screen->Pieces();
    co_await Ready();
    const SeenPieces pieces = screen->Pieces();
    for (const SeenPiece& before : box) {
      // Old and new are matched by look, so each look may occur only once.
      const SeenPiece now = TheOne(pieces, [&](const SeenPiece& piece) { return piece.Look() == before.Look(); });
      if (!IsAt(now, before.position)) co_await TapWhenReady(now.position);
    }
  }
};

const PlayerOf<Game023Player> kPlayer(TezGameType::Game023);

}  // namespace
}  // namespace tez
