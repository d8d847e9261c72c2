/*
 * Taps an object when its look has already appeared in this question.
 */
#include "support/autoplay/SharpPlayer.h"

namespace tez {
namespace {

class Game037Player final : public SharpPlayer {
  Routine PlayQuestion() override {
    Looks seen;
    SeenPiece last;
    while (true) {
      co_await Ready();
      const SeenPiece piece = TheOnly(screen->Pieces());
      // The first question has no pauses between its objects.
      if (screen->marks.empty() && piece.Look() == last.Look() && IsAt(piece, last.position)) {
        throw std::runtime_error("Nothing shows that a new object has come");
      }
      if (std::ranges::count(seen, piece.Look()) > 0) screen->Tap(piece);
      // Added only after the check, or every object would count as its own repeat.
      seen.push_back(piece.Look());
      last = piece;
      // Waiting for the step to end keeps one object from being read as two.
      co_await StepEnds();
    }
  }
};

const PlayerOf<Game037Player> kPlayer(TezGameType::Game037);

}  // namespace
}  // namespace tez
