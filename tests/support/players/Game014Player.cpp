/*
 * Taps each shadow once the shape on it has grown to nearly the shadow's size, until no shadow is
 * left.
 */
#include "support/autoplay/SharpPlayer.h"

namespace tez {
namespace {

class Game014Player final : public SharpPlayer {
  Routine PlayQuestion() override {
    co_await Ready();
    SeenPieces shadows = Where(screen->Pieces(0.05f), [](const SeenPiece& piece) { return piece.opacity < 0.5f; });
    while (!shadows.empty()) {
      const SeenPieces shapes = screen->Pieces();
      const auto filled = std::ranges::find_if(shadows, [&](const SeenPiece& shadow) {
        const auto isOnShadow = [&](const SeenPiece& shape) { return IsAt(shape, shadow.position); };
        // On a shadow of scale 2 the shape must exceed 1.96.
        return TheOne(shapes, isOnShadow).scale > shadow.scale * 0.98f;
      });
      // A shadow filled while input is closed stays in the list for a later frame.
      if (filled != shadows.end() && screen->isInputOpen) {
        screen->Tap(*filled);
        shadows.erase(filled);
      }
      co_await NextFrame();
    }
  }
};

const PlayerOf<Game014Player> kPlayer(TezGameType::Game014);

}  // namespace
}  // namespace tez
