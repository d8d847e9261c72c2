/*
 * Lets steps pass until as many pieces match the target as the instruction's first number says,
 * then taps.
 */
#include "support/autoplay/SharpPlayer.h"

namespace tez {
namespace {

class Game007Player final : public SharpPlayer {
  Routine PlayQuestion() override {
    co_await Ready();
    const Target target = ReadTarget();
    const int wanted = NumbersIn(screen->instruction).at(0);
    const auto isTarget = [&](const SeenPiece& piece) { return target.Matches(piece.Look()); };
    while (std::ranges::count_if(screen->Pieces(), isTarget) != wanted) {
      // Waits out the step first, so that the same one is not counted twice.
      co_await StepEnds();
      co_await Ready();
    }
    screen->Tap(Vec2{});
  }
};

const PlayerOf<Game007Player> kPlayer(TezGameType::Game007);

}  // namespace
}  // namespace tez
