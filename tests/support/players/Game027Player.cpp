/*
 * Taps the pieces whose number is a multiple of the first number in the instruction.
 */
#include "support/autoplay/SharpPlayer.h"

namespace tez {
namespace {

class Game027Player final : public SharpPlayer {
  Routine PlayQuestion() override {
    co_await Ready();
    const int divisor = NumbersIn(screen->instruction).at(0);
    const SeenPieces pieces = screen->Pieces();
    for (const SeenPiece& piece : pieces) {
      // With a divisor of 3, 9 is tapped and 10 is not.
      if (piece.Number() % divisor == 0) co_await TapWhenReady(piece.position);
    }
  }
};

const PlayerOf<Game027Player> kPlayer(TezGameType::Game027);

}  // namespace
}  // namespace tez
