/*
 * Taps pairs of pieces that look alike and whose numbers add up to 10, such as 3 and 7.
 */
#include "support/autoplay/SharpPlayer.h"

namespace tez {
namespace {

class Game021Player final : public SharpPlayer {
  Routine PlayQuestion() override {
    co_await Ready();
    SeenPieces pieces = screen->Pieces();
    while (!pieces.empty()) {
      const SeenPiece first = pieces.back();
      pieces.pop_back();
      // The first piece is already out of the list, so a 5 cannot pair with itself, nor can a pair
      // be tapped twice.
      const auto partner = std::ranges::find_if(pieces, [&](const SeenPiece& other) {
        return other.Look() == first.Look() && other.Number() + first.Number() == 10;
      });
      if (partner == pieces.end()) continue;
      co_await TapWhenReady(first.position);
      co_await TapWhenReady(partner->position);
    }
  }
};

const PlayerOf<Game021Player> kPlayer(TezGameType::Game021);

}  // namespace
}  // namespace tez
