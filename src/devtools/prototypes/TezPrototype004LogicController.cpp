// Something falls past a line, again and again. Tap anywhere while it touches the line.

#include <cmath>

#include "devtools/prototypes/TezPrototypeLogicController.h"
#include "platform/scene/Engine.h"

namespace tez::prototypes {
namespace {

struct Level {
  float fallSpeed;
  std::optional<int> whichLine;
};

constexpr std::nullopt_t kKept = std::nullopt;

constexpr Level kLevels[] = {
    {5, 0},       // 1
    {10, kKept},  // 2
    {20, kKept},  // 3
    {30, 1},      // 4
    {40, kKept},  // 5
    {50, kKept},  // 6
    {60, 2},      // 7
    {70, kKept},  // 8
    {80, kKept},  // 9
};
constexpr Level kSettledAtTop{90, kKept};

constexpr const char* kShapes[] = {"prototypes/apple", "prototypes/grapes", "prototypes/milk"};
// The object and the thinnest line together are deeper than a frame's fall at the top speed, so every pass can be hit.
constexpr float kObjectSize = 1.2f;
constexpr float kLineThickness[] = {1, 0.65f, 0.35f};
constexpr float kLineHeight = -1.5f;
constexpr float kStartHeight = 3.4f;

// Falls, and starts again from the top when it reaches the bottom.
class TezPrototype004ResetFallController final : public Component {
 public:
  TezPrototype004ResetFallController(float fallSpeed, float yMin) : fallSpeed(fallSpeed), yMin(yMin) {}

  void Hold() { fallSpeed = 0; }

 private:
  void Awake() override { WantUpdates(); }

  void Update() override {
    float& y = Object().position.y;
    y -= fallSpeed * Engine::Current().clock.DeltaTime();
    if (y < yMin) y = kStartHeight;
  }

  float fallSpeed;
  const float yMin;
};

class TezPrototype004LogicController final : public TezPrototypeLogicController {
 public:
  TezPrototype004LogicController() : TezPrototypeLogicController({.topLevel = 9}) {}

 private:
  // Larger than any screen.
  void SetStage() override { fixtures->AddSpot(Bounds::Around({}, {1000, 1000})); }

  Routine PresentQuestion() override {
    co_await Seconds(1);
    Generate();
  }

  void PuzzleGeneration() override {
    const Level& level = IsSettledAtTop() ? kSettledAtTop : RowOf(kLevels);
    whichLine = level.whichLine.value_or(whichLine);
    props->AddPanel(Bounds::Around({0, kLineHeight}, {6.4f, kLineThickness[whichLine]}), Scenery::kRuleColor)
        .cornerRadius = 0.15f;
    SceneObject& object = props->AddPicture(RandomOne(kShapes), {0, kStartHeight}, {kObjectSize, kObjectSize}).Object();
    fallingObject =
        &object.Add<TezPrototype004ResetFallController>(level.fallSpeed, GameBounds().min.y + kObjectSize / 2);
  }

  void Process(TezGamePiece& /*tapScreen*/) override {
    fallingObject->Hold();
    const float distance = std::abs(fallingObject->Object().position.y - kLineHeight);
    Answer(distance <= (kObjectSize + kLineThickness[whichLine]) / 2);
  }

  int whichLine = 0;
  TezPrototype004ResetFallController* fallingObject = nullptr;
};

const GameTemplate<TezPrototype004LogicController> kTemplate(TezGameType::Prototype004);

}  // namespace
}  // namespace tez::prototypes
