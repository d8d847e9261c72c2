/*
 * Taps the pieces that match the target in rising order of their numbers.
 */
#include "support/autoplay/SharpPlayer.h"

namespace tez {
namespace {

class Game012Player final : public SharpPlayer {
  Routine PlayQuestion() override {
    co_await Ready();
    const Target target = ReadTarget();
    SeenPieces targets = Where(screen->Pieces(), [&](const SeenPiece& piece) { return target.Matches(piece.Look()); });
    // The tap loop follows this order, so pieces numbered 7, 2 and 5 are tapped as 2, 5, 7.
    std::ranges::sort(targets, {}, &SeenPiece::Number);
    for (const SeenPiece& piece : targets) co_await TapWhenReady(piece.position);
  }
};

const PlayerOf<Game012Player> kPlayer(TezGameType::Game012);

}  // namespace
}  // namespace tez
