/*
 * Finds the two pieces that look alike and taps one of them.
 */
#include "support/autoplay/SharpPlayer.h"

namespace tez {
namespace {

class Game019Player final : public SharpPlayer {
  Routine PlayQuestion() override {
    co_await Ready();
    const SeenPieces pieces = screen->Pieces();
    const SeenPieces copies = Where(
        pieces, [&](const SeenPiece& piece) { return std::ranges::count(pieces, piece.Look(), &SeenPiece::Look) > 1; });
    // Three alike or two pairs also end here.
    if (copies.size() != 2) throw std::runtime_error("There is not exactly one pair");
    // An even number of marks picks the first copy, an odd one the second.
    screen->Tap(copies[screen->marks.size() % 2]);
  }
};

const PlayerOf<Game019Player> kPlayer(TezGameType::Game019);

}  // namespace
}  // namespace tez
