// The prototypes' sharp players.

#include <cmath>
#include <ranges>

#include "support/autoplay/SharpPlayer.h"

namespace tez {
namespace {

using enum TezGameType;

// Plays a prototype by repeating PlayRound forever; a subclass supplies the round. The helpers
// read the screen when they are called, so a round must keep its own list of pieces that are gone
// by the time input opens.
class PrototypePlayer : public SharpPlayer {
 protected:
  virtual Routine PlayRound() = 0;

  template <class Predicate>
  SeenPieces Seen(Predicate keep) const {
    return Where(screen->Pieces(), keep);
  }
  SeenPieces Pictures() const {
    return Seen([](const SeenPiece& piece) { return !piece.sprite.empty(); });
  }
  // Without the headline.
  SeenPieces Texts() const {
    return Seen([](const SeenPiece& piece) { return !piece.text.empty() && piece.position.y < 2.8f; });
  }
  bool Reads(std::string_view text) const {
    return !Seen([&](const SeenPiece& piece) { return piece.text == text; }).empty();
  }
  void TapText(std::string_view text) const {
    screen->Tap(TheOne(screen->Pieces(), [&](const SeenPiece& piece) { return piece.text == text; }));
  }

  // The money in each half, or each quadrant, in cents.
  std::vector<int> Sums(bool byQuadrant) const {
    std::vector<int> sums(byQuadrant ? 4 : 2);
    const SeenPieces money = Pictures();
    for (const SeenPiece& piece : money) {
      // The piece matches itself at distance 0, so a second match means two pictures lie closer
      // than 0.5. The search is made for that check alone; its result is not used.
      TheOne(money, [&](const SeenPiece& other) { return Distance(piece.position, other.position) < 0.5f; });
      // Left and right are parts 0 and 1, and the lower quadrants add 2. With quadrants a piece at
      // (1, -2) goes to part 1 + 2 = 3, without them to part 1.
      const int part = (piece.position.x > 0) + 2 * (byQuadrant && piece.position.y < -0.42f);
      sums[part] += piece.Number() * (piece.text.starts_with('$') ? 100 : 1);
    }
    return sums;
  }

 private:
  // No mark ever stops it.
  Routine PlayQuestion() final {
    while (true) {
      co_await PlayRound();
      co_await NextFrame();
    }
  }
};

class ShapeLocations final : public PrototypePlayer {
  Routine PlayRound() override {
    co_await Seconds(1);
    // Taken before input opens, because the answer is one of these remembered positions and a
    // single picture is left by then.
    const SeenPieces shown = Pictures();
    co_await Ready();
    const SeenPiece asked = TheOnly(Pictures());
    screen->Tap(TheOne(shown, [&](const SeenPiece& piece) { return piece.shape == asked.shape; }));
  }
};

class MoneySums final : public PrototypePlayer {
  Routine PlayRound() override {
    co_await Ready();
    const std::vector<int> sums = Sums(false);
    TapText(sums[0] == sums[1] ? "Equal" : sums[0] > sums[1] ? "Left" : "Right");
  }
};

class SeenOrNot final : public PrototypePlayer {
  Routine PlayRound() override {
    SeenPieces seen;
    for (; !screen->isInputOpen; co_await Seconds(0.25)) {
      // Once the answers can be read, the picture shown is the one asked about, and copying it
      // would make it count as seen. Repeated samples of one picture do no harm, since the count
      // is merely tested against zero.
      if (!Reads("Yes")) std::ranges::copy(Pictures(), std::back_inserter(seen));
    }
    TapText(std::ranges::count(seen, TheOnly(Pictures()).ink, &SeenPiece::ink) > 0 ? "Yes" : "No");
  }
};

class FallingObject final : public PrototypePlayer {
  Routine PlayRound() override {
    co_await Ready();
    while (!Touches()) co_await NextFrame();
    screen->Tap(Vec2{});
  }

  // Relies on the line being drawn first and the object second. With heights 0.2 and 1 they touch
  // when their centres are less than 0.6 - 0.01 = 0.59 apart.
  bool Touches() const {
    const DrawList items = screen->Everything();
    const DrawItem& line = items.at(0);
    const DrawItem& object = items.at(1);
    return std::abs(line.position.y - object.position.y) < (line.size.y + object.size.y) / 2 - 0.01f;
  }
};

class OddSumOut final : public PrototypePlayer {
  Routine PlayRound() override {
    co_await Ready();
    const std::vector<int> sums = Sums(true);
    SeenPieces odd;
    for (int i = 0; i < 4; ++i) {
      // Turns the part number of Sums back into a point of that quadrant: with sums 500, 500, 525,
      // 500, part 2 occurs once and gives (-1, -2).
      if (std::ranges::count(sums, sums[i]) == 1) odd.push_back({.position = {i % 2 ? 1.f : -1.f, i / 2 ? -2.f : 2.f}});
    }
    screen->Tap(TheOnly(odd));
  }
};

class SequenceRepeat final : public PrototypePlayer {
  Routine PlayRound() override {
    co_await Seconds(1);
    SeenPieces run = Texts();
    std::ranges::sort(run, {}, &SeenPiece::Number);
    for (const SeenPiece& next : run) co_await TapWhenReady(next.position);
  }
};

class VoteCount final : public PrototypePlayer {
  Routine PlayRound() override {
    co_await Seconds(4.5);
    const SeenPieces voters = Pictures();
    co_await Ready();
    // Needs a strict majority: 3 ayes of 5 give 6 > 5 and Yes, 2 of 4 give 4 > 4 and No.
    TapText(2 * std::ranges::count(voters, "prototypes/aye", &SeenPiece::sprite) > std::ssize(voters) ? "Yes" : "No");
  }
};

class MostExpensive final : public PrototypePlayer {
  // An equation: how many of each item, and last their total.
  using Row = std::vector<double>;

  Routine PlayRound() override {
    co_await Ready();
    const SeenPieces items = Where(Pictures(), [](const SeenPiece& piece) { return piece.position.y < -2.5f; });
    const std::vector<double> prices = Solve(ReadRows(items));
    screen->Tap(items.at(std::ranges::max_element(prices) - prices.begin()));
  }

  // Columns follow the order of items, so price i belongs to items[i]. Two of the first item and
  // one of the second at the height of the total 7 become {2, 1, 7}. Solve needs as many totals as
  // items.
  std::vector<Row> ReadRows(const SeenPieces& items) const {
    std::vector<Row> rows;
    for (const SeenPiece& total : Texts()) {
      Row& row = rows.emplace_back();
      for (const SeenPiece& item : items) {
        row.push_back(std::ranges::count_if(Pictures(), [&](const SeenPiece& piece) {
          return piece.sprite == item.sprite && piece.position.y == total.position.y;
        }));
      }
      row.push_back(std::stod(total.text));
    }
    return rows;
  }

  // Gauss-Jordan elimination. From {2, 1, 7} and {1, 1, 5} the first pass makes the second row {0,
  // 0.5, 1.5}, the second makes the first row {2, 0, 4}, and the prices are 4 / 2 = 2 and 1.5 /
  // 0.5 = 3.
  static std::vector<double> Solve(std::vector<Row> rows) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
      // Brings up the largest entry of the column, so that a zero on the diagonal does not stop a
      // solvable system.
      std::swap(rows[i], *std::ranges::max_element(rows.begin() + i, rows.end(), {},
                                                   [&](const Row& row) { return std::abs(row[i]); }));
      if (std::abs(rows[i][i]) < 1e-6) throw std::runtime_error("The totals leave a price open");
      for (Row& row : rows) {
        // The pivot row gets factor 0, or it would subtract itself away. The factor is fixed first
        // because the loop over the columns changes row[i].
        const double factor = &row == &rows[i] ? 0 : row[i] / rows[i][i];
        for (std::size_t column = 0; column < row.size(); ++column) row[column] -= factor * rows[i][column];
      }
    }
    std::vector<double> prices;
    for (const Row& row : rows) prices.push_back(row.back() / row[prices.size()]);
    return prices;
  }
};

class MissingShare final : public PrototypePlayer {
  Routine PlayRound() override {
    co_await Ready();
    // Whole cents compare exactly; 4.35 * 100 falls just short of 435 in binary and is rounded to
    // it.
    const auto cents = [](const SeenPiece& piece) { return std::lround(std::stod(piece.text) * 100); };
    const SeenPieces amounts =
        Where(Texts(), [](const SeenPiece& piece) { return piece.position.x > 0 && piece.position.y > -2.5f; });
    // The first amount is taken as the whole and the rest as its shares: 20.00 with 7.50 and 5.25
    // leaves 2000 - 750 - 525 = 725 cents.
    long missing = cents(amounts.at(0));
    for (const SeenPiece& share : amounts | std::views::drop(1)) missing -= cents(share);
    screen->Tap(
        TheOne(Texts(), [&](const SeenPiece& piece) { return piece.position.y < -2.5f && cents(piece) == missing; }));
  }
};

class TapInOrder final : public PrototypePlayer {
  Routine PlayRound() override {
    co_await Ready();
    DrawList labels = screen->Everything();
    // Keeps the headline out of the sorting; Reads can still find it, as it asks the screen and
    // not this list.
    std::erase_if(labels, [](const DrawItem& item) { return item.position.y > 2.8f; });
    const bool byLetter = Reads("ALPHABETICAL ORDER.");
    const bool bySize = Reads("FONT SIZE.");
    const auto value = [&](const DrawItem& label) -> float {
      if (!std::isupper(label.content.front())) throw std::runtime_error(label.content + " begins with no letter");
      return byLetter ? label.content.front() : bySize ? label.size.y : NumbersIn(label.content).at(0);
    };
    std::ranges::sort(labels, {}, value);
    screen->Tap((Reads("TAP IN ASCENDING") ? labels.front() : labels.back()).position);
  }
};

class AllowOrBlock final : public PrototypePlayer {
  Routine PlayRound() override {
    co_await Ready();
    SeenPieces tiles = Pictures();
    const std::string pattern = tiles.back().sprite;
    tiles.pop_back();
    const bool allows = Reads("ALLOW ONLY");
    const SeenPieces targets = Where(tiles, [&](const SeenPiece& tile) { return (tile.sprite == pattern) == allows; });
    // A round taps one tile at most. PlayQuestion comes back for the others, and a round without
    // targets just lets a frame pass.
    if (!targets.empty()) screen->Tap(targets.back());
  }
};

const PlayerOf<ShapeLocations> kPlayer1(Prototype001);
const PlayerOf<MoneySums> kPlayer2(Prototype002);
const PlayerOf<SeenOrNot> kPlayer3(Prototype003);
const PlayerOf<FallingObject> kPlayer4(Prototype004);
const PlayerOf<OddSumOut> kPlayer5(Prototype005);
const PlayerOf<SequenceRepeat> kPlayer6(Prototype006);
const PlayerOf<VoteCount> kPlayer7(Prototype007);
const PlayerOf<MostExpensive> kPlayer8(Prototype008);
const PlayerOf<MissingShare> kPlayer9(Prototype009);
const PlayerOf<TapInOrder> kPlayer10(Prototype010);
const PlayerOf<AllowOrBlock> kPlayer11(Prototype011);

}  // namespace
}  // namespace tez
