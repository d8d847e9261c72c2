/*
 * Remembers a set of pieces shown early, then presses the letter of the column that holds the same
 * looks.
 */
#include "support/autoplay/SharpPlayer.h"

namespace tez {
namespace {

class Game034Player final : public SharpPlayer {
  Routine PlayQuestion() override {
    co_await Seconds(0.5);
    const SeenPieces set = screen->Pieces();
    co_await Ready();
    const SeenPieces pieces = screen->Pieces();
    SeenPieces letters;
    for (const DrawItem& item : screen->Everything()) {
      if (item.kind == DrawItem::Kind::Label && item.layer == SortingLayer::Background) {
        letters.push_back({.text = item.content, .position = item.position});
      }
    }
    const auto namesWholeSet = [&](const SeenPiece& letter) {
      // A letter's column is every piece within 0.1 of it in x.
      const SeenPieces line =
          Where(pieces, [&](const SeenPiece& p) { return std::abs(p.position.x - letter.position.x) < 0.1f; });
      // Order does not matter but number does: A, A, B fits A, B, A and not A, B, B.
      return std::ranges::is_permutation(line, set, {}, &SeenPiece::Look, &SeenPiece::Look);
    };
    screen->Press(TheOne(letters, namesWholeSet).text);
  }
};

const PlayerOf<Game034Player> kPlayer(TezGameType::Game034);

}  // namespace
}  // namespace tez
