/*
 * Taps, round after round, the piece that stands where none stood before.
 */
#include "support/autoplay/SharpPlayer.h"

namespace tez {
namespace {

class Game005Player final : public SharpPlayer {
  Routine PlayQuestion() override {
    while (true) {
      co_await Ready();
      // Taken afresh each round, so that the piece moved last time does not count again.
      const SeenPieces before = screen->Pieces();
      const auto hasMoved = [&](const SeenPiece& piece) { return !IsAnyAt(before, piece.position); };
      while (std::ranges::none_of(screen->Pieces(), hasMoved)) co_await Seconds(0.05);
      screen->Tap(TheOne(screen->Pieces(), hasMoved));
    }
  }
};

const PlayerOf<Game005Player> kPlayer(TezGameType::Game005);

}  // namespace
}  // namespace tez
