/*
 * Remembers the looks in the box, then taps each later item whose look was among them.
 */
#include "support/autoplay/SharpPlayer.h"

namespace tez {
namespace {

class Game025Player final : public SharpPlayer {
  Routine PlayQuestion() override {
    co_await Seconds(1.5);
    const SeenPieces box = screen->Pieces();
    while (true) {
      co_await Ready();
      const SeenPiece item = TheOne(screen->Pieces(), [](const SeenPiece&) { return true; });
      if (std::ranges::count(box, item.Look(), &SeenPiece::Look) > 0) screen->Tap(item);
      // Without this wait the same item could be judged twice.
      co_await StepEnds();
    }
  }
};

const PlayerOf<Game025Player> kPlayer(TezGameType::Game025);

}  // namespace
}  // namespace tez
