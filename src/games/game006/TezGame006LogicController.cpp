// What's My Order?: customers show their orders for a while. Then one item is served: tap who ordered it.

#include "framework/TezMiniGame.h"
#include "framework/pieces/Scenery.h"
#include "games/game006/Levels.h"

namespace tez::game006 {
namespace {

using namespace looks;

constexpr SpeedGrade kGrade{.thresholds = {1.0, 1.3, 1.6, 1.9, 2.2, 2.5, 2.8, 3.1, 3.4}, .perLevel = 0.01, .cap = 25};
// From when the orders begin to fade until the question.
constexpr float kRecallDelay = 3.5f;

Looks ItemLooks() {
  Looks items =
      Palette{{Square, Triangle, Heart, Diamond, Cross, Moon, Star}, {Aqua, Yellow, Orange, Purple, Pink}}.AllLooks();
  for (const auto& item : Palette{{Square, Triangle}, {Red, Blue, Green}}.AllLooks()) items.push_back(item);
  return items;
}

Looks CustomerLooks() {
  return WithRandomFaces(
      Palette{{Circle}, {Red, Green, Blue, Yellow, Orange, Aqua}}.AllLooks({.physicsEnabled = true}));
}

class TezGame006LogicController final : public TezMiniGame {
  Routine ShowQuestion() override {
    co_await ShowAfterPreWait();
    ConfigureUIText(Instruction("text2"), false, orders[orderIndex]->Model());
  }

  void InitPieces() override {
    level = BeginQuestion(kLevels);
    const int items = level.numOfCustomers * level.itemsPerCust;
    orders = board.Add(DrawDistinct(ItemLooks(), items));
    SetTappable(orders, false);
    orderIndex = Random::Range(0, items);
    customers = board.Add(DrawDistinct(CustomerLooks(), level.numOfCustomers));
  }

  void PlacePieces() override {
    const TezGrid grid = CreateGrid(1, 2 * level.numOfCustomers);
    // With four customers an order lies as near to the one above as to its own: cards say whose it is, and the pieces
    // shrink to fit on them.
    const bool isCrowded = level.numOfCustomers > 3;
    if (isCrowded) {
      for (TezGamePiece* piece : board) piece->ShrinkTo(0.78f);
    }
    cards = &Object().AddChild("Cards");
    for (int k = 0; k < level.numOfCustomers; ++k) {
      const Vec2 seat = grid.PositionOf(2 * k);
      customers[k]->SetPosition(seat);
      for (int j = 0; j < level.itemsPerCust; ++j) {
        orders[k * level.itemsPerCust + j]->SetPosition(seat + Vec2{j - (level.itemsPerCust - 1) / 2.f, 1});
      }
      const Bounds card = Bounds::Around(seat + Vec2{0, 0.5f}, {6.4f, isCrowded ? 1.9f : 2.4f});
      Scenery::FadeIn(Scenery::AddPanel(*cards, card));
    }
  }

  void UpdateInstructions() override { ConfigureUIText(Instruction("text1"), true); }

  Routine StartPieces() override {
    ShowAll(board);
    const float shownFor = level.timePerItem * level.itemsPerCust;
    Invoke(shownFor, [this] {
      for (TezGamePiece* item : orders) item->Hide(level.timePerItem);
    });
    co_await Seconds(shownFor + kRecallDelay);
  }

  void Process(TezGamePiece& tapped) override { Answer(&tapped == customers[orderIndex / level.itemsPerCust], kGrade); }

  void ResetPieces() override {
    board.Clear();
    if (cards) std::exchange(cards, nullptr)->Destroy();
  }

  DifficultyLevelData level{};
  Pieces customers;
  // Customer by customer.
  Pieces orders;
  // The item that is served.
  int orderIndex = 0;
  SceneObject* cards = nullptr;
};

const GameTemplate<TezGame006LogicController> kTemplate(TezGameType::Game006);

}  // namespace
}  // namespace tez::game006
