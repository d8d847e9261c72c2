// Delivery Route: a courier walks from house to house. Tap the houses in the order of the visits.

#include "framework/TezMiniGame.h"
#include "framework/grid/Walk.h"
#include "games/game002/Levels.h"

namespace tez::game002 {
namespace {

constexpr SpeedGrade kGrade{.thresholds = {0.5, 0.6, 0.7, 0.8, 0.9, 1.0, 1.25, 1.5, 1.75}};
// Seconds per cell at a `speed` of 1.
constexpr float SPEED_MULTIPLIER = 0.25f;

Looks HouseLooks() {
  using namespace looks;
  // Four shapes in five colours: a level cannot draw more distinct houses than these combinations
  // allow.
  return Palette{{Star, Heart, Square, Triangle}, {Yellow, Aqua, Orange, Purple, Pink}}.AllLooks({});
}

TezGamePieceModel CourierLook() {
  return {TezShapeType::Circle, RandomOne(BasicPalette().colors), true, TezFaceDataConst::GetRandomFace()};
}

class TezGame002LogicController final : public TezMiniGame {
  Routine ShowQuestion() override {
    co_await ShowAfterPreWait();
    ConfigureUIText(Instruction("text2"), false);
  }

  void InitPieces() override {
    level = BeginQuestion(kLevels);
    // There must be at least actualDestinations houses, since both the route and the check of the
    // taps index this list up to that number.
    houses = board.Add(DrawDistinct(HouseLooks(), level.potentialDestinations));
    mover = &board.AddUntappable(CourierLook());
    mover->SetLayer(TezGameLayer::Dynamic);
    mover->SetScale(kWalkerScale);
  }

  void PlacePieces() override {
    grid = CreateGrid(6, 8);
    grid.PlacePiecesApart(houses);
    // The courier starts on the first house, which counts as the first visit; the route therefore
    // begins its walks at index 1.
    mover->SetPosition(houses.front()->Position());
  }

  void UpdateInstructions() override { ConfigureUIText(Instruction("text1"), true); }

  Routine StartPieces() override {
    ShowAll(board);
    // The courier pauses at every stop, the first and last included. With three destinations the
    // route is wait, walk, wait, walk, wait, then the fade.
    const Tween route = Sequence(*mover).AppendInterval(level.houseWaitTime);
    for (int i = 1; i < level.actualDestinations; ++i) {
      // The product is a time per cell, so a larger `speed` makes a slower courier: 2 gives 0.5
      // seconds per cell.
      AppendWalk(route, *mover, grid, *houses[i - 1], *houses[i], level.speed * SPEED_MULTIPLIER);
      route.AppendInterval(level.houseWaitTime);
    }
    route.Append(FadeTo(*mover->spriteRenderer, 0, level.houseWaitTime))
        .Join(FadeTo(*mover->faceRenderer, 0, 0.4f))
        .AppendInterval(level.delayBeforeQuestion);
    co_await route;
  }

  void Process(TezGamePiece& tapped) override {
    // The number of steps taken is also the index of the house due next, so it is read before
    // AnswerStep records this tap.
    const bool isNext = &tapped == houses[StepsTaken()];
    if (isNext) {
      // A house that has been found dims and stops taking taps, so it cannot be tapped for a later
      // step. A wrong tap leaves the house as it was.
      Play(FadeTo(*tapped.spriteRenderer, 0.25f, 0.25f));
      tapped.SetTappable(false);
    }
    AnswerStep(isNext, kGrade, level.actualDestinations);
  }

  DifficultyLevelData level{};
  TezGrid grid;
  // In the order of the visits; any decoys come last.
  Pieces houses;
  TezGamePiece* mover = nullptr;
};

const GameTemplate<TezGame002LogicController> kTemplate(TezGameType::Game002);

}  // namespace
}  // namespace tez::game002
