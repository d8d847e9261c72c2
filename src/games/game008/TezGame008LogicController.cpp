// Ticket Number: counters call numbers. Tap each of your tickets while its number is up.

#include <numeric>

#include "core/ShuffleCyclic.h"
#include "framework/TezMiniGame.h"
#include "framework/pieces/Scenery.h"
#include "games/game008/Levels.h"

namespace tez::game008 {
namespace {

constexpr SpeedGrade kGrade{.thresholds = {0.5, 0.7, 0.9, 1.1, 1.3, 1.5, 1.7, 1.9, 2.1}};
constexpr Color tileColor = kSlate;
// What each counter shows before its first call. Its numbers follow on from there.
constexpr int kCounterStarts[] = {101, 201, 301};

struct Counter {
  bool HasMore() const { return calls < numbers.size(); }

  TezGamePiece* display = nullptr;
  // In calling order.
  std::vector<int> numbers;
  std::size_t calls = 0;
};

class TezGame008LogicController final : public TezMiniGame {
  Routine Init() override {
    desk = &Scenery::AddPanel(Object(), Bounds::Around({}, {6.4f, 1.42f}));
    desk->visible = false;
    co_await NextFrame();
  }

  void InitPieces() override {
    level = BeginQuestion(kLevels);
    counters = {};
    called = nullptr;
    std::vector<int> tickets;
    for (int c = 0; c < level.numOfCounters; ++c) {
      std::vector<int>& numbers = counters[c].numbers;
      numbers.resize(level.ticketRange);
      std::iota(numbers.begin(), numbers.end(), kCounterStarts[c] + 1);
      ShuffleCyclic(numbers);
      std::copy_n(numbers.begin(), level.numOfCustomers / level.numOfCounters, std::back_inserter(tickets));
      ShuffleCyclic(numbers);
    }
    ShuffleCyclic(tickets);

    customers.clear();
    for (const int ticket : tickets) customers.push_back(&AddTile(ticket));
    for (int c = 0; c < level.numOfCounters; ++c) {
      counters[c].display = &AddTile(kCounterStarts[c]);
      counters[c].display->SetTappable(false);
      counters[c].display->SetScale(1.5f);
    }
  }

  // The customers fill the lower rows, and the counters the top one.
  void PlacePieces() override {
    const int cols = level.numOfCounters == 3 ? 3 : 2 - level.numOfCustomers % 2;
    PlaceAt(board, CreateGrid(cols, level.numOfCustomers / cols + 1).Positions());
    if (level.numOfCounters == 1) counters[0].display->Object().position.x = 0;
    desk->Object().position.y = counters[0].display->Position().y;
    desk->visible = true;
  }

  void UpdateInstructions() override { ConfigureUIText(Instruction("text1"), false); }

  Routine StepQuestion() override {
    Counter& counter = NextCounter();
    counter.display->SetText(std::to_string(counter.numbers.at(counter.calls++)));
    const auto holder = std::ranges::find(customers, counter.display->Text(), &TezGamePiece::Text);
    called = holder == customers.end() ? nullptr : *holder;
    co_await NextFrame();
  }

  Routine WaitForInput() override {
    const int seconds = called ? level.maxWaitTime : Random::Range(level.minWaitTime, level.maxWaitTime);
    return WaitForInputThreshold(seconds, [this] { called ? Miss() : NextStep(); });
  }

  void Process(TezGamePiece& tapped) override {
    if (&tapped == called) Vanish(tapped);
    AnswerStep(&tapped == called, kGrade, level.numOfCustomers);
  }

  // Each counter is as likely as the next until one runs out. One that the level lacks has no numbers.
  Counter& NextCounter() {
    auto& [first, second, third] = counters;
    const int draw = Random::Range(level.numOfCounters == 3 ? 0 : 1, 3);
    if (draw == 0 && third.HasMore()) return third;
    if (draw == 1 && first.HasMore()) return first;
    if (second.HasMore()) return second;
    if (first.HasMore() && third.HasMore()) return RandomBoolean() ? first : third;
    return first.HasMore() ? first : third;
  }

  TezGamePiece& AddTile(int number) {
    TezGamePiece& tile = board.Add({TezShapeType::Square, TezColorType::White});
    tile.spriteRenderer->tint = tileColor;
    tile.SetText(std::to_string(number));
    tile.textMesh->color = kWhite.WithAlpha(0);
    tile.textMesh->fontSize = 0.4f;
    tile.textMesh->maxWidth = 0.62f;
    return tile;
  }

  DifficultyLevelData level{};
  std::array<Counter, 3> counters;
  Pieces customers;
  // The customer who holds the number that was called last, if any.
  TezGamePiece* called = nullptr;
  Box* desk = nullptr;
};

const GameTemplate<TezGame008LogicController> kTemplate(TezGameType::Game008);

}  // namespace
}  // namespace tez::game008
