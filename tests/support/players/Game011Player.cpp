/*
 * Notes the looks of the pieces in the order in which they vanish before input opens, then taps
 * the pieces with those looks in that order.
 */
#include "support/autoplay/SharpPlayer.h"

namespace tez {
namespace {

class Game011Player final : public SharpPlayer {
  Routine PlayQuestion() override {
    while (screen->Pieces(0.01f).empty()) co_await Seconds(0.05);
    SeenPieces still = screen->Pieces(0.01f);
    Looks order;
    while (!screen->isInputOpen) {
      co_await Seconds(0.15);
      const SeenPieces now = screen->Pieces();
      const auto hasLeft = [&](const SeenPiece& piece) {
        return std::ranges::find(now, piece.position, &SeenPiece::position) == now.end();
      };
      // TheOne expects a single match, so no two pieces may leave within one wait.
      if (std::ranges::any_of(still, hasLeft)) order.push_back(TheOne(still, hasLeft).Look());
      // A piece that has left is dropped, so it enters the order once.
      std::erase_if(still, hasLeft);
    }
    for (const TezGamePieceModel& look : order) {
      co_await Ready();
      screen->Tap(TheOne(screen->Pieces(), [&](const SeenPiece& piece) { return piece.Look() == look; }));
    }
  }
};

const PlayerOf<Game011Player> kPlayer(TezGameType::Game011);

}  // namespace
}  // namespace tez
