/*
 * Goes along the chain and taps each link that shares no trait with any link tapped before it.
 */
#include "support/autoplay/SeenChain.h"
#include "support/autoplay/SharpPlayer.h"

namespace tez {
namespace {

class Game047Player final : public SharpPlayer {
  Routine PlayQuestion() override {
    co_await Ready();
    Looks tapped;
    const SeenPieces chain = FollowChain(*screen);
    for (const SeenPiece& link : chain) {
      // Skipped links are not remembered, so they do not rule out later ones.
      if (std::ranges::any_of(tapped, [&](const auto& look) { return look.SharesTraitWith(link.Look()); })) continue;
      tapped.push_back(link.Look());
      co_await TapWhenReady(link.position);
    }
  }
};

const PlayerOf<Game047Player> kPlayer(TezGameType::Game047);

}  // namespace
}  // namespace tez
