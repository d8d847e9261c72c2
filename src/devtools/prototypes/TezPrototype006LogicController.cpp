// Numbers show for two seconds and are covered. Tap their tiles from the smallest to the largest.

#include "devtools/prototypes/TezPrototypeLogicController.h"

namespace tez::prototypes {
namespace {

enum Run { Counting, Small, Negative, Large };

struct Level {
  int length;
  Run challengeType;
};

// Level 10 uses the last row too, as RowOf clamps. No length may exceed the places in the 4 by 5
// grid of locations.
constexpr Level kLevels[] = {
    {3, Counting},   // 1
    {4, Counting},   // 2
    {5, Small},      // 3
    {5, Negative},   // 4
    {6, Negative},   // 5
    {7, Negative},   // 6
    {8, Negative},   // 7
    {10, Negative},  // 8
    {10, Large},     // 9
};

constexpr Vec2 kTileSize{1.4f, 1.3f};
constexpr double kMemorizeTime = 2;

// What the first step of a run is added to.
int DrawStart(Run run) {
  // The start itself is not shown: a start of -40 and a first step of 7 make -33 the smallest
  // number on the tiles.
  if (run == Negative) return Random::Range(-50, -25);
  return run == Large ? Random::Range(100, 500) : 0;
}

class TezPrototype006LogicController final : public TezPrototypeLogicController {
  void SetStage() override { fixtures->AddHeadline("Tap from smallest to largest."); }

  Routine PresentQuestion() override {
    // After a wrong tap the uncovered run stays in view for this moment, until Generate clears it.
    if (CurrentQuestion() > 1) co_await Seconds(0.1);
    Generate();
    co_await Seconds(kMemorizeTime);
    // ShowQuestion skips this routine between the taps of one question, so numbers uncovered by
    // correct taps stay in view.
    ShowRun(false);
  }

  void PuzzleGeneration() override {
    const Level& level = RowOf(kLevels);
    numberOfButtonsToTap = level.length;
    ShuffleCyclic(locations);
    // Generate has just cleared the props that these pointers led to.
    pieces.clear();
    sequenceCharacters.clear();
    int value = DrawStart(level.challengeType);
    for (int i = 0; i < level.length; ++i) {
      // A step is at least 1, so the numbers rise without ties and the index in both lists is the
      // tapping order.
      value += level.challengeType == Counting ? 1 : Random::Range(1, 11);
      pieces.push_back(&props->AddTile(Bounds::Around(locations[i], kTileSize)));
      sequenceCharacters.push_back(&props->AddText(std::to_string(value), locations[i], 0.6f));
    }
  }

  void ShowRun(bool visible) {
    for (Label* label : sequenceCharacters) label->visible = visible;
  }

  void Process(TezGamePiece& tapped) override {
    // NumberOfTapped is the index of the next tile due. Answer raises it, so Answer has to come
    // last.
    const bool isCorrect = &tapped == pieces[NumberOfTapped()];
    if (isCorrect) {
      sequenceCharacters[NumberOfTapped()]->visible = true;
    } else {
      ShowRun(true);
    }
    Answer(isCorrect);
  }

  std::vector<Vec2> locations = Places({{-3.2f, -4}, {3.2f, 3.15f}}, 4, 5);
  // In the order of the run.
  Pieces pieces;
  std::vector<Label*> sequenceCharacters;
};

const GameTemplate<TezPrototype006LogicController> kTemplate(TezGameType::Prototype006);

}  // namespace
}  // namespace tez::prototypes
