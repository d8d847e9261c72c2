#include "support/autoplay/SharpPlayer.h"

namespace tez {
namespace {

class Game051Player final : public SharpPlayer {
  Routine PlayQuestion() override {
    marked.clear();
    while (!screen->isInputOpen) {
      Follow(screen->Everything());
      co_await NextFrame();
    }
    for (const Vec2 position : marked) co_await TapWhenReady(position);
  }

  // Reads the bare picture: describing every piece in every frame would take as long as the game itself.
  void Follow(const DrawList& picture) {
    std::vector<Vec2> crosses;
    std::vector<Vec2> circles;
    for (const DrawItem& item : picture) {
      if (item.content == "X") crosses.push_back(item.position);
      // The discs of the colour-blind letters are smaller.
      if (item.kind == DrawItem::Kind::Sprite && item.size.x > 0.5f) circles.push_back(item.position);
    }
    for (Vec2& position : marked) {
      position = std::ranges::min(circles, {}, [&](Vec2 circle) { return Distance(circle, position); });
    }
    if (!crosses.empty()) marked = std::move(crosses);
  }

  // Where the circles that have or had an X were last seen.
  std::vector<Vec2> marked;
};

const PlayerOf<Game051Player> kPlayer(TezGameType::Game051);

}  // namespace
}  // namespace tez
