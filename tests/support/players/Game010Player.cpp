/*
 * Presses the side that holds more pieces matching the target, or "=" when the sides are even.
 */
#include "platform/device/Localisation.h"
#include "support/autoplay/SharpPlayer.h"

namespace tez {
namespace {

class Game010Player final : public SharpPlayer {
  Routine PlayQuestion() override {
    co_await Ready();
    const Target target = ReadTarget();
    int rightLead = 0;
    for (const SeenPiece& piece : screen->Pieces()) {
      // Three matches on the right and two on the left give 1, so button4 is pressed.
      if (target.Matches(piece.Look())) rightLead += piece.position.x > 0 ? 1 : -1;
    }
    const char* side = rightLead < 0 ? "instructions/game0028/button3" : "instructions/game0028/button4";
    screen->Press(rightLead == 0 ? "=" : Localisation::Text(side));
  }
};

const PlayerOf<Game010Player> kPlayer(TezGameType::Game010);

}  // namespace
}  // namespace tez
