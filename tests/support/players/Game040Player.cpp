/*
 * Remembers the looks of the first group, then taps the piece whose look was not in it, time after
 * time.
 */
#include "support/autoplay/SharpPlayer.h"

namespace tez {
namespace {

class Game040Player final : public SharpPlayer {
  Routine PlayQuestion() override {
    co_await Ready();
    // Never extended, so later newcomers do not become known.
    const SeenPieces group = screen->Pieces();
    co_await StepEnds();
    while (true) {
      co_await Ready();
      screen->Tap(TheOne(screen->Pieces(), [&](const SeenPiece& p) {
        return std::ranges::count(group, p.Look(), &SeenPiece::Look) == 0;
      }));
    }
  }
};

const PlayerOf<Game040Player> kPlayer(TezGameType::Game040);

}  // namespace
}  // namespace tez
