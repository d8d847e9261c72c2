#include <set>

#include "support/autoplay/SharpPlayer.h"

namespace tez {
namespace {

class Game051Player final : public SharpPlayer {
  Routine PlayQuestion() override {
    std::set<int> marked;
    SeenPieces pieces;
    while (!screen->isInputOpen) {
      pieces = screen->Pieces();
      for (const SeenPiece& piece : pieces) {
        if (piece.text == "X") marked.insert(piece.id);
      }
      co_await NextFrame();
    }
    for (const SeenPiece& piece : pieces) {
      if (marked.contains(piece.id)) co_await TapWhenReady(piece.position);
    }
  }
};

const PlayerOf<Game051Player> kPlayer(TezGameType::Game051);

}  // namespace
}  // namespace tez
