// A crowd of voters shows and walks away. Were the ayes the majority?

#include "core/CustomDebug.h"
#include "devtools/prototypes/TezPrototypeLogicController.h"
#include "platform/scene/Engine.h"

namespace tez::prototypes {
namespace {

// By level. All are odd, so that a vote never ties.
constexpr int kCrowdSizes[] = {9, 15, 19, 25, 29, 35, 39, 45, 49, 55};

constexpr Vec2 kVoterSize{0.72f, 0.72f};
constexpr int kFramesStanding = 50;
constexpr float kWalkingSpeed = 2;
constexpr float kFadingDistance = 0.2f;

// Stands for a moment, then walks off to the left and fades before the edge.
class Prototype007VoterController final : public Component {
 public:
  Prototype007VoterController(Sprite& figure, float exit) : figure(figure), exit(exit) {}

 private:
  void Awake() override { WantUpdates(); }

  void Update() override {
    const float elapsed = Engine::Current().clock.DeltaTime();
    // Counts frames, not seconds, and skips those in which no time passes, so a stopped clock does
    // not use up the standing time. Walking starts on the 51st counted frame.
    if (elapsed == 0 || ++counter <= kFramesStanding) return;
    Object().position.x -= kWalkingSpeed * elapsed;
    // At 0.1 to the right of the exit the alpha is 0.5, and from the exit on it is 0. The voter
    // then walks on unseen until the props are cleared.
    figure.color.a = std::clamp((Object().position.x - exit) / kFadingDistance, 0.f, 1.f);
  }

  Sprite& figure;
  const float exit;
  int counter = 0;
};

class TezPrototype007LogicController final : public TezPrototypeLogicController {
  void SetStage() override {
    theQuestion = &fixtures->AddHeadline("");
    pieces = fixtures->AddYesAndNo();
  }

  Routine PresentQuestion() override {
    Generate();
    theQuestion->text = fmt::format("There are {} voters.", numberOfVoters);
    // The number is announced for four seconds before a single vote is drawn. The crowd then gets
    // eight seconds before the question appears.
    co_await Seconds(4);
    theQuestion->text.clear();
    Vote();
    co_await Seconds(8);
    theQuestion->text = "Do the ayes have it?";
  }

  void PuzzleGeneration() override {
    // Only the places and the crowd's size are settled here. The 8 by 7 grid has 56 places, enough
    // for the largest crowd of 55.
    ShuffleCyclic(locations);
    numberOfVoters = RowOf(kCrowdSizes);
  }

  void Vote() {
    int ayesCounter = 0;
    for (int i = 0; i < numberOfVoters; ++i) {
      const bool isAye = Random::Range(0, 2) == 0;
      if (isAye) ++ayesCounter;
      Sprite& figure = props->AddPicture(isAye ? "prototypes/aye" : "prototypes/nay", locations[i], kVoterSize);
      // The exit lies half a picture inside the left bound, so a voter has faded out by the time
      // its left side touches that bound.
      figure.Object().Add<Prototype007VoterController>(figure, GameBounds().min.x + kVoterSize.x / 2);
    }
    // The division rounds down: of 9 voters, 5 ayes are more than 4 and win, while 4 are not. The
    // result is an index into pieces.
    theAnswer = ayesCounter > numberOfVoters / 2 ? 0 : 1;
    CustomDebug::Log("THERE ARE {} AYES AND {} VOTERS. ANSWER IS {}", ayesCounter, numberOfVoters, theAnswer);
  }

  void Process(TezGamePiece& tapped) override {
    // Removes the voters only. The yes and no pieces are fixtures, so the comparison below still
    // holds.
    props->Clear();
    Answer(&tapped == pieces[theAnswer]);
  }

  std::vector<Vec2> locations = Places({{-3.1f, -2.7f}, {3.1f, 3.2f}}, 8, 7);
  Pieces pieces;
  Label* theQuestion = nullptr;
  int numberOfVoters = 0;
  int theAnswer = 0;
};

const GameTemplate<TezPrototype007LogicController> kTemplate(TezGameType::Prototype007);

}  // namespace
}  // namespace tez::prototypes
