/*
 * Takes the course from one piece's movement over a frame, then keeps tapping the first piece that
 * heads elsewhere.
 */
#include "support/autoplay/SharpPlayer.h"

namespace tez {
namespace {

class Game030Player final : public SharpPlayer {
  Routine PlayQuestion() override {
    co_await Ready();
    const SeenPiece before = screen->Pieces().at(0);
    co_await NextFrame();
    const SeenPiece after = TheOne(screen->Pieces(), [&](const SeenPiece& piece) { return piece.id == before.id; });
    const Vec2 course = (after.position - before.position).Normalized();
    while (true) {
      // For a unit heading, below 0.5 means more than 60 degrees off the course.
      screen->Tap(Where(screen->Pieces(), [&](const SeenPiece& p) { return Dot(Heading(p), course) < 0.5f; }).at(0));
      co_await Ready();
    }
  }
};

const PlayerOf<Game030Player> kPlayer(TezGameType::Game030);

}  // namespace
}  // namespace tez
