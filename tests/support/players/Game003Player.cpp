/*
 * Records every piece with a face until input opens, then taps the home where the asked visitor
 * was seen.
 */
#include "support/autoplay/SharpPlayer.h"

namespace tez {
namespace {

class Game003Player final : public SharpPlayer {
  Routine PlayQuestion() override {
    SeenPieces sightings;
    while (!screen->isInputOpen) {
      for (const SeenPiece& visitor : Where(screen->Pieces(0.1f), HasFace)) sightings.push_back(visitor);
      co_await Seconds(0.25);
    }
    const TezGamePieceModel asked = screen->questionPiece.value().Look();
    const SeenPieces trail = Where(sightings, [&](const SeenPiece& visitor) { return visitor.Look() == asked; });
    // Sightings are in order of time, so index 0 is the first and size - 1 the last. Without a
    // sighting, at throws.
    const Vec2 place = trail.at(screen->instruction == Text("text2a") ? 0 : trail.size() - 1).position;
    co_await Ready();
    screen->Tap(TheOne(screen->Pieces(), [&](const SeenPiece& home) { return IsAt(home, place); }));
  }
};

const PlayerOf<Game003Player> kPlayer(TezGameType::Game003);

}  // namespace
}  // namespace tez
