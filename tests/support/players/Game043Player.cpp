/*
 * Follows the chain and taps the first link that shares no trait with the one before it.
 */
#include "support/autoplay/SeenChain.h"
#include "support/autoplay/SharpPlayer.h"

namespace tez {
namespace {

class Game043Player final : public SharpPlayer {
  Routine PlayQuestion() override {
    co_await Ready();
    const SeenPieces chain = FollowChain(*screen);
    // Link 0 has no predecessor to compare with.
    std::size_t link = 1;
    while (chain.at(link).Look().SharesTraitWith(chain[link - 1].Look())) ++link;
    screen->Tap(chain[link]);
  }
};

const PlayerOf<Game043Player> kPlayer(TezGameType::Game043);

}  // namespace
}  // namespace tez
