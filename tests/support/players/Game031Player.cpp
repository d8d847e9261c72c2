/*
 * Adds up the pieces that do not match the target, group by group, and presses the total.
 */
#include "support/autoplay/SharpPlayer.h"

namespace tez {
namespace {

class Game031Player final : public SharpPlayer {
  Routine PlayQuestion() override {
    co_await Ready();
    const Target target = ReadTarget();
    const int lastCount = NumbersIn(screen->instruction).at(0);
    int total = 0;
    // No group can have -1 targets, so at least one is read. The group that ends the loop is
    // counted too.
    for (int targets = -1; targets != lastCount;) {
      const SeenPieces group = screen->Pieces();
      targets = std::ranges::count_if(group, [&](const SeenPiece& piece) { return target.Matches(piece.Look()); });
      total += std::ssize(group) - targets;
      co_await StepEnds();
      co_await Ready();
    }
    screen->Press(std::to_string(total));
  }
};

const PlayerOf<Game031Player> kPlayer(TezGameType::Game031);

}  // namespace
}  // namespace tez
