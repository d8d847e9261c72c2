/*
 * Taps the piece that shares a trait with each of the first two.
 */
#include "support/autoplay/SharpPlayer.h"

namespace tez {
namespace {

class Game050Player final : public SharpPlayer {
  Routine PlayQuestion() override {
    co_await Ready();
    const SeenPieces pieces = screen->Pieces();
    const SeenPiece& mother = pieces.at(0);
    const SeenPiece& father = pieces.at(1);
    // The parents are searched too, so a single match needs them to have no trait in common.
    screen->Tap(TheOne(pieces, [&](const SeenPiece& p) {
      return p.Look().SharesTraitWith(mother.Look()) && p.Look().SharesTraitWith(father.Look());
    }));
  }
};

const PlayerOf<Game050Player> kPlayer(TezGameType::Game050);

}  // namespace
}  // namespace tez
