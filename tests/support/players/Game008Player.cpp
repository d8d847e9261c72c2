/*
 * Looks once in each step for a ticket whose text a larger piece also shows, and taps it.
 */
#include "support/autoplay/SharpPlayer.h"

namespace tez {
namespace {

class Game008Player final : public SharpPlayer {
  Routine PlayQuestion() override {
    while (true) {
      co_await Ready();
      const SeenPieces tiles = screen->Pieces();
      const auto isCalled = [&](const SeenPiece& ticket) {
        const auto calls = [&](const SeenPiece& counter) {
          // The scale must be strictly larger, so a piece never calls itself or another of its own
          // size.
          return counter.scale > ticket.scale && counter.text == ticket.text;
        };
        return std::ranges::any_of(tiles, calls);
      };
      if (std::ranges::any_of(tiles, isCalled)) screen->Tap(TheOne(tiles, isCalled));
      co_await StepEnds();
    }
  }
};

const PlayerOf<Game008Player> kPlayer(TezGameType::Game008);

}  // namespace
}  // namespace tez
