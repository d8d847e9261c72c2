#include <set>

#include "support/autoplay/SharpPlayer.h"

namespace tez {
namespace {

class Game004Player final : public SharpPlayer {
  Routine PlayQuestion() override {
    co_await Ready();
    // Each runner keeps to its lane, so the lists line up.
    SeenPieces runners = screen->Pieces();
    std::vector<std::multiset<float>> strides(runners.size());
    for (int frame = 0; frame < 9; ++frame) {
      co_await NextFrame();
      const SeenPieces before = std::exchange(runners, screen->Pieces());
      for (std::size_t i = 0; i < runners.size(); ++i)
        strides[i].insert(Distance(runners[i].position, before[i].position));
    }
    // The median, because a bounce spoils a stride or two.
    const auto usual = [](const std::multiset<float>& own) { return *std::next(own.begin(), std::ssize(own) / 2); };
    screen->Tap(runners[std::ranges::max_element(strides, {}, usual) - strides.begin()]);
  }
};

const PlayerOf<Game004Player> kPlayer(TezGameType::Game004);

}  // namespace
}  // namespace tez
