/*
 * Taps a number when it is the sum of the two shown before it.
 */
#include "support/autoplay/SharpPlayer.h"

namespace tez {
namespace {

class Game035Player final : public SharpPlayer {
  Routine PlayQuestion() override {
    std::vector<int> numbers;
    while (true) {
      co_await Ready();
      const SeenPiece piece = TheOnly(screen->Pieces());
      // After 3 and 5, an 8 is tapped. The first two numbers never are.
      if (numbers.size() >= 2 && piece.Number() == numbers.end()[-1] + numbers.end()[-2]) screen->Tap(piece);
      numbers.push_back(piece.Number());
      co_await StepEnds();
    }
  }
};

const PlayerOf<Game035Player> kPlayer(TezGameType::Game035);

}  // namespace
}  // namespace tez
