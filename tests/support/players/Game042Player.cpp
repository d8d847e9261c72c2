/*
 * Waits for a step in which both halves hold the same looks in any order, then taps the origin.
 */
#include "support/autoplay/SharpPlayer.h"

namespace tez {
namespace {

class Game042Player final : public SharpPlayer {
  Routine PlayQuestion() override {
    while (true) {
      co_await Ready();
      Looks left;
      Looks right;
      // A piece at exactly x = 0 counts as right.
      for (const SeenPiece& piece : screen->Pieces()) (piece.position.x < 0 ? left : right).push_back(piece.Look());
      if (std::ranges::is_permutation(left, right)) break;
      co_await StepEnds();
    }
    screen->Tap(Vec2{});
  }
};

const PlayerOf<Game042Player> kPlayer(TezGameType::Game042);

}  // namespace
}  // namespace tez
