/*
 * While input is closed, notes each place where a courier stands on another piece, then taps those
 * places in the same order.
 */
#include "support/autoplay/SharpPlayer.h"

namespace tez {
namespace {

class Game002Player final : public SharpPlayer {
  Routine PlayQuestion() override {
    std::vector<Vec2> stops;
    while (!screen->isInputOpen) {
      const SeenPieces pieces = screen->Pieces();
      for (const SeenPiece& courier : Where(pieces, HasFace)) {
        const auto isUnderCourier = [&](const SeenPiece& p) { return p.id != courier.id && IsAt(p, courier.position); };
        // A courier that waits through several looks is noted once, yet a later return to an
        // earlier stop counts again.
        const bool hasLeftLastStop = stops.empty() || !IsAt(courier, stops.back());
        if (hasLeftLastStop && std::ranges::any_of(pieces, isUnderCourier)) stops.push_back(courier.position);
      }
      co_await Seconds(0.25);
    }
    for (const Vec2 stop : stops) co_await TapWhenReady(stop);
  }
};

const PlayerOf<Game002Player> kPlayer(TezGameType::Game002);

}  // namespace
}  // namespace tez
