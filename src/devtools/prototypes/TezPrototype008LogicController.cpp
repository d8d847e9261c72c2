// Rows of groceries show only their totals. Work out which item costs the most.

#include <fmt/core.h>

#include <map>

#include "devtools/prototypes/TezPrototypeLogicController.h"

namespace tez::prototypes {
namespace {

// By level. There are as many rows, and as many answers.
constexpr int kNumberOfItems[] = {2, 3, 4};

// From this many correct answers in a row, every item is bought once more.
constexpr int kStreak = 3;
constexpr float kRowPitch = 1.3f;
constexpr float kItemPitch = 0.86f;

// The item numbers in each row. Item 0 is the most expensive.
using Rows = std::vector<std::vector<int>>;

Rows DrawRows(int numberOfItems, int fewestCopies) {
  std::array<int, 5> theSetUp{};
  std::vector<int> bag;
  for (int item = 0; item < numberOfItems; ++item) {
    theSetUp[item] = fewestCopies + item;
    bag.insert(bag.end(), theSetUp[item], item);
  }
  ShuffleCyclic(bag);
  ShuffleCyclic(theSetUp);
  Rows rows;
  auto next = bag.begin();
  for (const int size : theSetUp) {
    if (size > 0) rows.emplace_back(next, next + size);
    next += size;
  }
  return rows;
}

// Whether the totals fix every price: no row may follow from the others.
bool RevealsPrices(const Rows& rows) {
  const std::size_t size = rows.size();
  std::vector counts(size, std::vector<long long>(size));
  for (std::size_t row = 0; row < size; ++row) {
    for (const int item : rows[row]) ++counts[row][item];
  }
  for (std::size_t item = 0; item < size; ++item) {
    const auto found = std::ranges::find_if(counts, [&](const auto& row) { return row[item] != 0; });
    if (found == counts.end()) return false;
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): the loop overwrites that row too.
    const std::vector<long long> pivot = *found;
    for (auto& row : counts) {
      const long long factor = row[item];
      for (std::size_t i = 0; i < size; ++i) row[i] = row[i] * pivot[item] - pivot[i] * factor;
    }
  }
  return true;
}

std::vector<float> DrawPrices(int numberOfItems) {
  std::vector<float> prices = {Random::Range(25.98f, 29.99f)};
  while (std::ssize(prices) < numberOfItems) prices.push_back(prices.back() - Random::Range(1.98f, 4.99f));
  return prices;
}

class TezPrototype008LogicController final : public TezPrototypeLogicController {
 public:
  TezPrototype008LogicController() : TezPrototypeLogicController({.comboToClimb = 5}) {}

 private:
  void SetStage() override { fixtures->AddHeadline("What's the most expensive?"); }

  Routine PresentQuestion() override {
    Generate();
    co_await NextFrame();
  }

  void PuzzleGeneration() override {
    const int numberOfItems = RowOf(kNumberOfItems);
    ShuffleCyclic(purchasedItems);
    const std::vector<float> prices = DrawPrices(numberOfItems);
    Rows rows;
    do {
      rows = DrawRows(numberOfItems, ComboCounter() >= kStreak ? 2 : 1);
    } while (!RevealsPrices(rows));
    for (int row = 0; row < numberOfItems; ++row) ShowRow(rows[row], prices, 2.45f - kRowPitch * row);
    OfferAnswers(numberOfItems);
  }

  void ShowRow(const std::vector<int>& items, const std::vector<float>& prices, float y) {
    float total = 0;
    Vec2 place{-2.7f, y};
    for (const int item : items) {
      props->AddPicture(purchasedItems[item], place, {0.8f, 0.8f});
      total += prices[item];
      place.x += kItemPitch;
    }
    props->AddText(fmt::format("{:.2f}", total), {3.15f, y}, 0.52f).align = TextAlign::Right;
    Scenery::AddRule(props->Object(), {-3.15f, y - kRowPitch / 2}, {3.15f, y - kRowPitch / 2});
  }

  void OfferAnswers(int count) {
    std::vector<Bounds>& places = locations[count];
    if (places.empty()) places = Columns({{-3.2f, -3.9f}, {3.2f, -2.5f}}, count);
    ShuffleCyclic(places);
    for (int item = 0; item < count; ++item) {
      TezGamePiece& spot = props->AddTile(places[item]);
      props->AddPicture(purchasedItems[item], spot.Position(), {1, 1});
      if (item == 0) theAnswer = &spot;
    }
  }

  void Process(TezGamePiece& tapped) override {
    const bool isCorrect = &tapped == theAnswer;
    props->Clear();
    Answer(isCorrect);
  }

  std::array<const char*, 6> purchasedItems = {"prototypes/apple", "prototypes/bread",  "prototypes/cheese",
                                               "prototypes/fish",  "prototypes/grapes", "prototypes/milk"};
  // The answers' places, by their number. The order carries over from one question to the next.
  std::map<int, std::vector<Bounds>> locations;
  TezGamePiece* theAnswer = nullptr;
};

const GameTemplate<TezPrototype008LogicController> kTemplate(TezGameType::Prototype008);

}  // namespace
}  // namespace tez::prototypes
