#include "support/autoplay/SharpPlayer.h"

namespace tez {
namespace {

class Game036Player final : public SharpPlayer {
  Routine PlayQuestion() override {
    co_await Ready();
    const SeenPieces pieces = screen->Pieces();
    // For each sum that can be made, the tiles that make it. The guide is the topmost piece.
    std::map<int, std::vector<Vec2>> ways = {{0, {}}};
    for (const SeenPiece& tile : pieces | std::views::drop(1)) {
      for (auto [sum, tiles] : std::map(ways)) {
        tiles.push_back(tile.position);
        ways.try_emplace(sum + tile.Number(), std::move(tiles));
      }
    }
    for (const Vec2 tile : ways.at(pieces.at(0).Number())) co_await TapWhenReady(tile);
  }
};

const PlayerOf<Game036Player> kPlayer(TezGameType::Game036);

}  // namespace
}  // namespace tez
