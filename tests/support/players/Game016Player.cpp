/*
 * Waits until the circle is within 0.1 of the square in x, then taps the square.
 */
#include "support/autoplay/SharpPlayer.h"

namespace tez {
namespace {

class Game016Player final : public SharpPlayer {
  Routine PlayQuestion() override {
    co_await Ready();
    const SeenPiece guide = Find(TezShapeType::Square);
    while (std::abs(Find(TezShapeType::Circle).position.x - guide.position.x) > 0.1f) co_await NextFrame();
    screen->Tap(guide);
  }

  // Reads the screen on each call, so the wait follows the circle as it moves.
  SeenPiece Find(TezShapeType shape) const {
    return TheOne(screen->Pieces(), [&](const SeenPiece& piece) { return piece.shape == shape; });
  }
};

const PlayerOf<Game016Player> kPlayer(TezGameType::Game016);

}  // namespace
}  // namespace tez
