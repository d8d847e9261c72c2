/*
 * Turns each triangle's heading into a button caption, counts the captions and presses the most
 * frequent one.
 */
#include "support/autoplay/SharpPlayer.h"

namespace tez {
namespace {

class Game028Player final : public SharpPlayer {
  Routine PlayQuestion() override {
    co_await Ready();
    std::map<std::string, int> votes;
    for (const SeenPiece& triangle : screen->Pieces()) ++votes[Caption(Heading(triangle))];
    const auto count = [](const auto& entry) { return entry.second; };
    const auto& [caption, most] = *std::ranges::max_element(votes, {}, count);
    // Counts of 3, 3 and 1 have two entries at the top, so they throw.
    if (std::ranges::count(votes, most, count) > 1) throw std::runtime_error("No direction has the majority");
    screen->Press(caption);
  }

  std::string Caption(Vec2 heading) const {
    // The vertical is tested first: (0, 1) gives button1 and (-1, 0) gives button3.
    if (std::abs(heading.y) > 0.5f) return Text(heading.y > 0 ? "button1" : "button2");
    return Text(heading.x < 0 ? "button3" : "button4");
  }
};

const PlayerOf<Game028Player> kPlayer(TezGameType::Game028);

}  // namespace
}  // namespace tez
