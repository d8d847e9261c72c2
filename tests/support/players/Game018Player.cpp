/*
 * Taps the one tile that shares no color with the first tile in the list.
 */
#include "support/autoplay/SeenWords.h"
#include "support/autoplay/SharpPlayer.h"

namespace tez {
namespace {

class Game018Player final : public SharpPlayer {
  Routine PlayQuestion() override {
    co_await Ready();
    const SeenPieces tiles = screen->Pieces();
    // On an empty board, at throws before anything is tapped.
    const SeenPiece& key = tiles.at(0);
    screen->Tap(TheOne(tiles, [&](const SeenPiece& tile) { return !ShareAColor(key, tile); }));
  }
};

const PlayerOf<Game018Player> kPlayer(TezGameType::Game018);

}  // namespace
}  // namespace tez
