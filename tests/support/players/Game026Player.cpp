/*
 * Adds up the pieces shown in each step and presses the total once buttons appear.
 */
#include "support/autoplay/SharpPlayer.h"

namespace tez {
namespace {

class Game026Player final : public SharpPlayer {
  Routine PlayQuestion() override {
    std::size_t total = 0;
    co_await Ready();
    while (screen->ButtonCount() == 0) {
      total += screen->Pieces().size();
      // Leaving this out would count one group repeatedly.
      co_await StepEnds();
      co_await Ready();
    }
    screen->Press(std::to_string(total));
  }
};

const PlayerOf<Game026Player> kPlayer(TezGameType::Game026);

}  // namespace
}  // namespace tez
