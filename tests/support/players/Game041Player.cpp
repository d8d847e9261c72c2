/*
 * Remembers the pieces shown first, then taps the place of the one that looks like the question
 * piece.
 */
#include "support/autoplay/SharpPlayer.h"

namespace tez {
namespace {

class Game041Player final : public SharpPlayer {
  Routine PlayQuestion() override {
    while (screen->Pieces().empty()) co_await Seconds(0.25);
    const SeenPieces remembered = screen->Pieces();
    co_await Ready();
    // The position tapped is the remembered one.
    screen->Tap(
        TheOne(remembered, [&](const SeenPiece& p) { return p.Look() == screen->questionPiece.value().Look(); }));
  }
};

const PlayerOf<Game041Player> kPlayer(TezGameType::Game041);

}  // namespace
}  // namespace tez
