// People appear one by one, then all leave. Was this one among them?

#include "devtools/prototypes/TezPrototypeLogicController.h"

namespace tez::prototypes {
namespace {

struct Level {
  int numberOfStrangers;
  // With 1, the figure that is asked about has always been shown.
  int misleadDiscrepancy;
};

constexpr Level kLevels[] = {
    {2, 1},  // 1
    {2, 1},  // 2
    {3, 2},  // 3
    {4, 3},  // 4
    {5, 1},  // 5
    {6, 2},  // 6
    {6, 3},  // 7
    {7, 1},  // 8
    {7, 2},  // 9
    {7, 2},  // 10
};
constexpr Level kSettledAtTop{7, 3};

constexpr int kPlacesPerSide = 3;
constexpr Vec2 kCardSize{1.9f, 1.9f};
constexpr Vec2 kFigureSize{1.75f, 1.75f};
constexpr double kMemorizeTime = 2;

class TezPrototype003LogicController final : public TezPrototypeLogicController {
  void SetStage() override {
    theQuestion = &fixtures->AddHeadline("");
    // Nine people and, below, nine shirts: a figure takes both by the same index, so the two lists
    // must be long enough for the highest index that Ask uses.
    for (int i = 1; i <= 9; ++i) strangers.push_back("prototypes/person" + std::to_string(i));
    using enum TezColorType;
    for (const TezColorType color : {Green, Aqua, Blue, Yellow, Red, Orange, Purple, Pink}) {
      shirts.push_back(TezColorDataConst::Color(color));
    }
    shirts.push_back(kSlate);
  }

  Routine PresentQuestion() override {
    if (CurrentQuestion() > 1) co_await Seconds(1);
    Generate();
    co_await Seconds(1);
    for (int i = 0; i < level.numberOfStrangers; ++i) {
      const float x = Random::Range(0, 2) == 1 ? 1.7f : -1.7f;
      // The heights repeat as 1.9, -0.3 and -2.5, so the fourth figure is back at the top and may
      // cover the first if it falls on the same side.
      ShowFigure(i, {x, 1.9f - 2.2f * (i % kPlacesPerSide)});
      co_await Seconds(0.5);
    }
    co_await Seconds(2);
    theQuestion->text = "Ready?";
    co_await Seconds(kMemorizeTime);
    Ask();
    co_await Seconds(0.1);
  }

  void PuzzleGeneration() override {
    ShuffleCyclic(shirts);
    ShuffleCyclic(strangers);
    level = IsSettledAtTop() ? kSettledAtTop : RowOf(kLevels);
    // The upper bound is exclusive. With 4 strangers and a discrepancy of 3 the draw is 0 to 6,
    // and 0 to 4 count as shown, which is 5 cases in 7.
    wasShown = Random::Range(0, level.numberOfStrangers + level.misleadDiscrepancy) <= level.numberOfStrangers;
  }

  // The card hides whoever stood there before.
  void ShowFigure(int index, Vec2 position) {
    SceneObject& figure = props->Add(position);
    // Lowers the figure by 0.075, so that its bottom edge meets that of the slightly larger card.
    const Vec2 footing{0, (kFigureSize.y - kCardSize.y) / 2};
    props->Dress<Box>(figure, Scenery::kPanelColor, kCardSize, 0.25f);
    props->Dress<Sprite>(figure, shirts[index], "prototypes/shirt", kFigureSize).offset = footing;
    props->Dress<Sprite>(figure, kWhite, strangers[index], kFigureSize).offset = footing;
  }

  void Ask() {
    props->Clear();
    theQuestion->text = "Did you see       ---       ?";
    // Indices below numberOfStrangers were shown, so the one after it is new. With 7 strangers
    // that is 8, the last index of both lists. Neither list is shuffled in between, so a person
    // who was shown returns in the same shirt.
    ShowFigure(wasShown ? Random::Range(0, level.numberOfStrangers) : level.numberOfStrangers + 1, {0, 0.8f});
    theAnswer = props->AddYesAndNo()[wasShown ? 0 : 1];
  }

  void Process(TezGamePiece& tapped) override {
    // Compared before the clearing, because the answer buttons are themselves props and go with
    // it.
    const bool isCorrect = &tapped == theAnswer;
    theQuestion->text.clear();
    props->Clear();
    Answer(isCorrect);
  }

  std::vector<std::string> strangers;
  std::vector<Color> shirts;
  Label* theQuestion = nullptr;
  Level level{};
  bool wasShown = false;
  TezGamePiece* theAnswer = nullptr;
};

const GameTemplate<TezPrototype003LogicController> kTemplate(TezGameType::Prototype003);

}  // namespace
}  // namespace tez::prototypes
