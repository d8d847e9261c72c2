/*
 * Taps the pieces that match the target and carry odd multiples of the instruction's first number,
 * in rising order.
 */
#include "support/autoplay/SharpPlayer.h"

namespace tez {
namespace {

class Game044Player final : public SharpPlayer {
  Routine PlayQuestion() override {
    co_await Ready();
    const Target target = ReadTarget();
    const int base = NumbersIn(screen->instruction).at(0);
    const SeenPieces named = Where(screen->Pieces(), [&](const SeenPiece& p) { return target.Matches(p.Look()); });
    // With a base of 3 and five named pieces, the factors 1, 3 and 5 give 3, 9 and 15.
    for (int factor = 1; factor <= std::ssize(named); factor += 2) {
      const SeenPiece next = TheOne(named, [&](const SeenPiece& p) { return p.Number() == factor * base; });
      co_await TapWhenReady(next.position);
    }
  }
};

const PlayerOf<Game044Player> kPlayer(TezGameType::Game044);

}  // namespace
}  // namespace tez
