/*
 * Fills the gaps 2, 4, 6 and so on in a numbered chain, each with the piece that shares a trait
 * with both neighbors.
 */
#include "support/autoplay/SeenChain.h"
#include "support/autoplay/SharpPlayer.h"

namespace tez {
namespace {

class Game049Player final : public SharpPlayer {
  Routine PlayQuestion() override {
    for (int gap = 2;; gap += 2) {
      co_await Ready();
      const SeenPieces pieces = screen->Pieces();
      const auto link = [&](int number) {
        return TheOne(pieces, [&](const SeenPiece& p) { return p.text == std::to_string(number); }).Look();
      };
      // For gap 4 these are links 3 and 5.
      const Looks neighbors = {link(gap - 1), link(gap + 1)};
      screen->Tap(TheOne(pieces, [&](const SeenPiece& p) {
        // Numbered links have a text, so they cannot be chosen.
        return p.text.empty() && !IsStartMarker(p) && p.Look().SharesTraitWith(neighbors[0]) &&
               p.Look().SharesTraitWith(neighbors[1]);
      }));
    }
  }
};

const PlayerOf<Game049Player> kPlayer(TezGameType::Game049);

}  // namespace
}  // namespace tez
