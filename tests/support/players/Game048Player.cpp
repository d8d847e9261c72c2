/*
 * Taps the first piece that matches the target, time after time.
 */
#include "support/autoplay/SharpPlayer.h"

namespace tez {
namespace {

class Game048Player final : public SharpPlayer {
  Routine PlayQuestion() override {
    co_await Ready();
    const Target target = ReadTarget();
    while (true) {
      // If nothing matches, at throws instead of tapping a wrong piece.
      screen->Tap(Where(screen->Pieces(), [&](const SeenPiece& p) { return target.Matches(p.Look()); }).at(0));
      co_await Ready();
    }
  }
};

const PlayerOf<Game048Player> kPlayer(TezGameType::Game048);

}  // namespace
}  // namespace tez
