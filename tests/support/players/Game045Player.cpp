/*
 * Taps the pieces that share a trait with the first one in the list.
 */
#include "support/autoplay/SharpPlayer.h"

namespace tez {
namespace {

class Game045Player final : public SharpPlayer {
  Routine PlayQuestion() override {
    co_await Ready();
    const SeenPieces pieces = screen->Pieces();
    // Starts at 1, as the first piece is only the model.
    for (std::size_t i = 1; i < pieces.size(); ++i) {
      if (pieces[i].Look().SharesTraitWith(pieces.front().Look())) co_await TapWhenReady(pieces[i].position);
    }
  }
};

const PlayerOf<Game045Player> kPlayer(TezGameType::Game045);

}  // namespace
}  // namespace tez
