/*
 * Counts the faces that disappear from their first places before input opens, then presses that
 * number.
 */
#include "support/autoplay/SharpPlayer.h"

namespace tez {
namespace {

class Game013Player final : public SharpPlayer {
  Routine PlayQuestion() override {
    while (screen->Pieces().empty()) co_await Seconds(0.25);
    SeenPieces still = screen->Pieces();
    std::size_t hoppers = 0;
    while (!screen->isInputOpen) {
      co_await Seconds(0.25);
      const SeenPieces now = screen->Pieces();
      // A face counts once, when its place is first found empty; erase_if returns how many it
      // removed.
      hoppers += std::erase_if(still, [&](const SeenPiece& face) { return !IsAnyAt(now, face.position); });
    }
    co_await Ready();
    screen->Press(std::to_string(hoppers));
  }
};

const PlayerOf<Game013Player> kPlayer(TezGameType::Game013);

}  // namespace
}  // namespace tez
