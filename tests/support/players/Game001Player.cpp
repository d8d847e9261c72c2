/*
 * Answers with the last amount on the screen less all the earlier ones, counted in whole cents.
 */
#include <fmt/core.h>

#include "support/autoplay/SharpPlayer.h"

namespace tez {
namespace {

class Game001Player final : public SharpPlayer {
  Routine PlayQuestion() override {
    co_await Ready();
    const SeenPieces amounts = Where(screen->Pieces(), [](const SeenPiece& p) { return !NumbersIn(p.text).empty(); });
    int cents = Cents(amounts.back());
    for (std::size_t i = 0; i + 1 < amounts.size(); ++i) cents -= Cents(amounts[i]);
    // With 12.50, 3.45 and then 20.00, 2000 - 1250 - 345 leaves 405, pressed as 4.05.
    screen->Press(fmt::format("{}.{:02}", cents / 100, cents % 100));
  }

  static int Cents(const SeenPiece& amount) {
    const std::vector<int> parts = NumbersIn(amount.text);
    return parts.at(0) * 100 + parts.at(1);
  }
};

const PlayerOf<Game001Player> kPlayer(TezGameType::Game001);

}  // namespace
}  // namespace tez
