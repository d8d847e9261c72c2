/*
 * Taps the piece that looks like the first one in the list, time after time.
 */
#include "support/autoplay/SharpPlayer.h"

namespace tez {
namespace {

class Game020Player final : public SharpPlayer {
  Routine PlayQuestion() override {
    while (true) {
      co_await Ready();
      const SeenPieces pieces = screen->Pieces();
      const SeenPiece& cue = pieces.at(0);
      // The cue looks like itself, so its id keeps it out.
      screen->Tap(TheOne(pieces, [&](const SeenPiece& p) { return p.id != cue.id && p.Look() == cue.Look(); }));
    }
  }
};

const PlayerOf<Game020Player> kPlayer(TezGameType::Game020);

}  // namespace
}  // namespace tez
