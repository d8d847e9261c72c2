/*
 * Taps the tile with the second-largest number.
 */
#include "support/autoplay/SharpPlayer.h"

namespace tez {
namespace {

class Game039Player final : public SharpPlayer {
  Routine PlayQuestion() override {
    co_await Ready();
    const SeenPieces tiles = screen->Pieces();
    screen->Tap(TheOne(tiles, [&](const SeenPiece& tile) {
      // Of 9, 7 and 4, only 7 has exactly one above it. In 9, 9 and 7 no tile has.
      return std::ranges::count_if(tiles, [&](const SeenPiece& other) { return other.Number() > tile.Number(); }) == 1;
    }));
  }
};

const PlayerOf<Game039Player> kPlayer(TezGameType::Game039);

}  // namespace
}  // namespace tez
