/*
 * Taps the piece that looks like the topmost one, reading the board afresh for each tap.
 */
#include "support/autoplay/SharpPlayer.h"

namespace tez {
namespace {

class Game032Player final : public SharpPlayer {
  Routine PlayQuestion() override {
    while (true) {
      co_await Ready();
      // The movers are above all the others.
      const SeenPieces pieces = screen->Pieces();
      const SeenPiece& mover = pieces.at(0);
      // Without the id check the mover would match itself as well.
      screen->Tap(TheOne(pieces, [&](const SeenPiece& p) { return p.id != mover.id && p.Look() == mover.Look(); }));
    }
  }
};

const PlayerOf<Game032Player> kPlayer(TezGameType::Game032);

}  // namespace
}  // namespace tez
