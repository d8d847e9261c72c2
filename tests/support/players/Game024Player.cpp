/*
 * Taps a piece on the right that has no equal at its mirrored place on the left, and does so again
 * after each tap.
 */
#include "support/autoplay/SharpPlayer.h"

namespace tez {
namespace {

class Game024Player final : public SharpPlayer {
  Routine PlayQuestion() override {
    while (true) {
      co_await Ready();
      const SeenPieces pieces = screen->Pieces();
      const SeenPieces unmirrored = Where(pieces, [&](const SeenPiece& piece) {
        // A piece at (2, 1) needs one of the same look at (-2, 1).
        const Vec2 image{-piece.position.x, piece.position.y};
        const auto mirrors = [&](const SeenPiece& p) { return IsAt(p, image) && p.Look() == piece.Look(); };
        return piece.position.x > 0 && std::ranges::none_of(pieces, mirrors);
      });
      // Calling back on an empty list is undefined, so this check comes first.
      if (unmirrored.empty()) throw std::runtime_error("The mirror is complete, but the question goes on");
      // The lowest, for those above it may only be out of step.
      screen->Tap(unmirrored.back());
    }
  }
};

const PlayerOf<Game024Player> kPlayer(TezGameType::Game024);

}  // namespace
}  // namespace tez
