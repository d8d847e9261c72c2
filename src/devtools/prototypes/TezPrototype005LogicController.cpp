// Three quadrants hold the same sum of money, though not always in the same change. Tap the fourth.

#include "core/CustomDebug.h"
#include "devtools/prototypes/Money.h"
#include "devtools/prototypes/TezPrototypeLogicController.h"

namespace tez::prototypes {
namespace {

constexpr NumberRange kLevels[] = {
    {0.99f, 5.01f},     // 1
    {4.99f, 10.01f},    // 2
    {9.99f, 25.01f},    // 3
    {24.99f, 50.01f},   // 4
    {49.99f, 100.01f},  // 5
    {49.99f, 100.01f},  // 6
    {49.99f, 100.01f},  // 7
    {99.99f, 250.01f},  // 8
    {99.99f, 250.01f},  // 9
    {99.99f, 250.01f},  // 10
};
// Generate notes whether the level is settled before it climbs, so the question that climbs to
// level 10 still draws from row 10. This range, with its lower floor, serves the questions after
// it.
constexpr NumberRange kSettledAtTop{79.99f, 250.01f};

constexpr Vec2 kQuadrantSize{3.2f, 3.45f};
constexpr Vec2 kMoneyArea{3.04f, 3.3f};

class TezPrototype005LogicController final : public TezPrototypeLogicController {
  void SetStage() override {
    fixtures->AddHeadline("Which sum is different?");
    for (const Vec2 center : Places({{-3.32f, -4}, {3.32f, 3.15f}}, 2, 2)) {
      // The tiles are fixtures, so these pointers stay good when the props are cleared.
      pieces.push_back(&fixtures->AddTile(Bounds::Around(center, kQuadrantSize)));
    }
  }

  Routine PresentQuestion() override {
    Generate();
    co_await Seconds(0.1);
    for (int quadrant = 0; quadrant < 4; ++quadrant) {
      // The kind of change depends on the quadrant and not on the answer, so a different mix of
      // money does not give the answer away.
      LayOutMoney(*props, quadrant == theAnswer ? different : common, quadrant % 2 == 0 ? Change::Exact : Change::Small,
                  Bounds::Around(pieces[quadrant]->Position(), kMoneyArea), 4, 5);
    }
  }

  void PuzzleGeneration() override {
    const NumberRange range = IsSettledAtTop() ? kSettledAtTop : RowOf(kLevels);
    theAnswer = Random::Range(0, 4);
    common = SumOf(Random::Range(range.min, range.max));
    CustomDebug::Log("THE AMOUNT IS: {}", common);
    // Picks the side on which the other sum is drawn. On level 2, with a common sum of 7, the draw
    // runs between 7 and 11.01 or between 7 and 3.99.
    const float otherBound = Random::Range(0, 2) == 1 ? range.max + 1 : range.min - 1;
    // A draw that comes out equal to the common sum would leave no odd quadrant, so it is
    // repeated.
    do {
      different = SumOf(Random::Range(common, otherBound));
    } while (different == common);
  }

  void Process(TezGamePiece& tapped) override {
    props->Clear();
    Answer(&tapped == pieces[theAnswer]);
  }

  Pieces pieces;
  int theAnswer = 0;
  float common = 0;
  float different = 0;
};

const GameTemplate<TezPrototype005LogicController> kTemplate(TezGameType::Prototype005);

}  // namespace
}  // namespace tez::prototypes
