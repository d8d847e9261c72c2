/*
 * Remembers the pieces shown before input opens, and taps a customer below the place of the served
 * one.
 */
#include "support/autoplay/SharpPlayer.h"

namespace tez {
namespace {

class Game006Player final : public SharpPlayer {
  Routine PlayQuestion() override {
    while (screen->Pieces().empty()) co_await Seconds(0.25);
    // Copied before Ready, because the question piece is read only afterwards and its place is
    // looked up here.
    const SeenPieces shown = screen->Pieces();
    co_await Ready();
    const TezGamePieceModel served = screen->questionPiece.value().Look();
    const SeenPiece item = TheOne(shown, [&](const SeenPiece& piece) { return piece.Look() == served; });
    const auto isBelowItem = [&](const SeenPiece& customer) { return customer.position.y < item.position.y; };
    screen->Tap(Where(Where(screen->Pieces(), HasFace), isBelowItem).at(0));
  }
};

const PlayerOf<Game006Player> kPlayer(TezGameType::Game006);

}  // namespace
}  // namespace tez
