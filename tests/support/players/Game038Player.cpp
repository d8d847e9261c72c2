/*
 * Collects the pieces of each step until a question piece appears, then presses the side on which
 * that look was seen.
 */
#include "framework/TezMiniGame.h"
#include "support/autoplay/SharpPlayer.h"

namespace tez {
namespace {

class Game038Player final : public SharpPlayer {
  Routine PlayQuestion() override {
    SeenPieces seen;
    co_await Ready();
    while (!screen->questionPiece) {
      std::ranges::copy(screen->Pieces(), std::back_inserter(seen));
      co_await StepEnds();
      co_await Ready();
    }
    // The side comes from a single match, so the asked look must have been seen only once.
    const SeenPiece asked = TheOne(seen, [&](const SeenPiece& p) { return p.Look() == screen->questionPiece->Look(); });
    screen->Press(InstructionOf(TezGameType::Game028, asked.position.x < 0 ? "button3" : "button4"));
  }
};

const PlayerOf<Game038Player> kPlayer(TezGameType::Game038);

}  // namespace
}  // namespace tez
