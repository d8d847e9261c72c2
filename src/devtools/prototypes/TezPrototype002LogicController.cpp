// Two sums of notes and coins. Is the left one larger, the right one, or are they equal?

#include "devtools/prototypes/Money.h"
#include "devtools/prototypes/TezPrototypeLogicController.h"

namespace tez::prototypes {
namespace {

// These limit the draw, and SumOf doubles it: the first row gives sums from 2.0 to 10.0.
constexpr NumberRange kLevels[] = {
    {0.99f, 5.01f},     // 1
    {9.99f, 25.01f},    // 2
    {9.99f, 25.01f},    // 3
    {19.99f, 50.01f},   // 4
    {19.99f, 50.01f},   // 5
    {49.99f, 150.01f},  // 6
    {49.99f, 150.01f},  // 7
    {79.99f, 250.01f},  // 8
};

// The values double as indices into the answer buttons, so their order must match the captions in
// SetStage.
enum Larger { Left, Neither, Right };

// Repeated entries act as weights: two each for left and equal, one for right.
constexpr Larger kOdds[] = {Left, Left, Right, Neither, Neither};

class TezPrototype002LogicController final : public TezPrototypeLogicController {
  void SetStage() override {
    fixtures->AddHeadline("Which side has more money?");
    for (const Bounds& side : sides) fixtures->AddPanel(side);
    pieces = fixtures->AddButtons(std::array<std::string, 3>{"Left", "Equal", "Right"});
  }

  Routine PresentQuestion() override {
    Generate();
    co_await Seconds(0.1);
    LayOut(left, sides[0]);
    LayOut(right, sides[1]);
  }

  void PuzzleGeneration() override {
    const NumberRange range = RowOf(kLevels);
    theAnswer = RandomOne(kOdds);
    const float draw = Random::Range(range.min, range.max);
    left = right = SumOf(draw);
    // Both sides share one way of making change, so equal sums are laid out with the same notes
    // and coins.
    change = static_cast<Change>(Random::Range(0, 2));
    // Different draws can round to the same sum, so this repeats until the sums differ. The extra
    // 1 leaves room beyond a draw at the edge of the range: in the first row, a draw of 5 still
    // lets the right side reach 12.0.
    while (theAnswer != Neither && right == left) {
      right = SumOf(theAnswer == Right ? Random::Range(draw, range.max + 1) : Random::Range(range.min - 1, draw));
    }
  }

  void LayOut(float sum, Bounds side) {
    LayOutMoney(*props, sum, change, Bounds::Around(side.Center(), side.Size() - Vec2{0.2f, 0.2f}), 3, 7);
  }

  void Process(TezGamePiece& tapped) override {
    // Only the money goes; the buttons belong to fixtures and remain for the next question.
    props->Clear();
    Answer(&tapped == pieces[theAnswer]);
  }

  const std::vector<Bounds> sides = Columns({{-3.2f, -2.6f}, {3.2f, 3.05f}}, 2);
  Pieces pieces;
  Larger theAnswer{};
  float left = 0;
  float right = 0;
  Change change{};
};

const GameTemplate<TezPrototype002LogicController> kTemplate(TezGameType::Prototype002);

}  // namespace
}  // namespace tez::prototypes
