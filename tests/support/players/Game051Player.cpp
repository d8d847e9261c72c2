#include "platform/scene/Engine.h"
#include "support/autoplay/SharpPlayer.h"

namespace tez {
namespace {

class Game051Player final : public SharpPlayer {
  Routine PlayQuestion() override {
    while (screen->Pieces().empty()) co_await Seconds(0.1);
    const double start = Engine::Current().clock.GameTime();
    // There is no need to follow anything until the letters are about to go, and they go no sooner than last time.
    co_await Seconds(letterTime - 0.3);
    while (!screen->isInputOpen) {
      if (Follow(screen->Everything())) letterTime = Engine::Current().clock.GameTime() - start;
      co_await NextFrame();
    }
    for (const Vec2 position : marked) co_await TapWhenReady(position);
  }

  // True while the letters show. It reads the bare picture: describing every piece in every frame would take as long as
  // the game itself.
  bool Follow(const DrawList& picture) {
    std::vector<Vec2> crosses;
    std::vector<Vec2> circles;
    for (const DrawItem& item : picture) {
      if (item.content == "X") crosses.push_back(item.position);
      // The discs of the colour-blind letters are smaller.
      if (item.kind == DrawItem::Kind::Sprite && item.size.x > 0.5f) circles.push_back(item.position);
    }
    if (!crosses.empty()) {
      marked = std::move(crosses);
      return true;
    }
    for (Vec2& position : marked) {
      position = std::ranges::min(circles, {}, [&](Vec2 circle) { return Distance(circle, position); });
    }
    return false;
  }

  // Where the circles that have or had an X were last seen.
  std::vector<Vec2> marked;
  double letterTime = 0.5;
};

const PlayerOf<Game051Player> kPlayer(TezGameType::Game051);

}  // namespace
}  // namespace tez
