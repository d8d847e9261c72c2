/*
 * Taps the piece that shares no trait with any piece in the line-up at the top.
 */
#include "support/autoplay/SharpPlayer.h"

namespace tez {
namespace {

class Game029Player final : public SharpPlayer {
  Routine PlayQuestion() override {
    co_await Ready();
    const SeenPieces pieces = screen->Pieces();
    // If the first piece is at y = 3, the line-up is every piece above 2.5.
    const SeenPieces lineUp =
        Where(pieces, [&](const SeenPiece& p) { return p.position.y > pieces[0].position.y - 0.5f; });
    screen->Tap(TheOne(pieces, [&](const SeenPiece& piece) {
      return std::ranges::none_of(lineUp,
                                  [&](const SeenPiece& clue) { return clue.Look().SharesTraitWith(piece.Look()); });
    }));
  }
};

const PlayerOf<Game029Player> kPlayer(TezGameType::Game029);

}  // namespace
}  // namespace tez
