/*
 * Taps the people, which are the pieces with a face, in order of their distance to the nearest
 * exit.
 */
#include <ranges>

#include "support/autoplay/SharpPlayer.h"

namespace tez {
namespace {

class Game015Player final : public SharpPlayer {
  Routine PlayQuestion() override {
    co_await Ready();
    const SeenPieces exits = Where(screen->Pieces(), std::not_fn(HasFace));
    SeenPieces people = Where(screen->Pieces(), HasFace);
    std::ranges::sort(people, {}, [&](const SeenPiece& person) {
      const auto distanceTo = [&](const SeenPiece& exit) { return Distance(person.position, exit.position); };
      // Someone 3 from one exit and 1 from another sorts by 1. There must be at least one exit for
      // min.
      return std::ranges::min(exits | std::views::transform(distanceTo));
    });
    for (const SeenPiece& person : people) co_await TapWhenReady(person.position);
  }
};

const PlayerOf<Game015Player> kPlayer(TezGameType::Game015);

}  // namespace
}  // namespace tez
