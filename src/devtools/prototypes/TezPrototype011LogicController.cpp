// Patterned tiles fall towards a line. Tap those that the rule lets through before they cross it.

#include "devtools/prototypes/TezPrototypeLogicController.h"
#include "framework/GameManager.h"
#include "platform/scene/Engine.h"

namespace tez::prototypes {
namespace {

struct Level {
  int objects;
  int patterns;
};

// A row may ask for at most 14 objects, the number of start places, and 5 patterns, the size of
// patternsUsed.
constexpr Level kLevels[] = {
    {7, 2},   // 1
    {7, 3},   // 2
    {9, 3},   // 3
    {9, 4},   // 4
    {11, 4},  // 5
    {12, 4},  // 6
    {13, 4},  // 7
    {14, 4},  // 8
    {14, 5},  // 9
};

constexpr Vec2 kTileSize{0.95f, 0.95f};
constexpr float kFallSpeed = 2.5f;
// A tile fades in below this height, where all of it is inside the play area.
constexpr float kEntrance = 3.5f;
constexpr float kFadingDistance = 0.3f;
constexpr float kBorderLine = -2.5f;
constexpr float kRuleHeight = -3.58f;

// One above the other over five lanes, so that the tiles arrive one at a time.
std::vector<Vec2> StartPlaces() {
  // The lanes repeat as -2.6, 0, 2.6, -1.3 and 1.3. Heights are 1.1 apart, more than a tile's
  // 0.95, so no two tiles overlap. At 2.5 units a second the lowest place is about 3 seconds from
  // the border line and the highest almost 9.
  std::vector<Vec2> places;
  for (int i = 0; i < 14; ++i) places.push_back({1.3f * (i * 2 % 5 - 2), 5.1f + 1.1f * i});
  return places;
}

// Falls until it has crossed the border line.
class TezPrototype011FallingObjectController final : public Component {
 public:
  TezPrototype011FallingObjectController(TezGamePiece& piece, Sprite& figure, bool isTarget)
      : isTarget(isTarget), piece(piece), figure(figure) {}

  bool HasEscaped() const { return isTarget && HasCrossed(); }

  const bool isTarget;

 private:
  // Goes by the tile's centre. Update stops a tile once this is true, so it stays below the line
  // and an escape can still be seen in later frames.
  bool HasCrossed() const { return piece.Position().y < kBorderLine; }

  void Awake() override {
    WantUpdates();
    // Tiles start above the entrance, so this hides them and closes them to taps before their
    // first update.
    Reveal();
  }

  void Update() override {
    if (HasCrossed()) return;
    Object().position.y -= kFallSpeed * Engine::Current().clock.DeltaTime();
    Reveal();
  }

  void Reveal() {
    // The alpha is 0 at a height of 3.5, 0.5 at 3.35 and 1 from 3.2 down. A tile takes taps as
    // soon as it shows at all.
    figure.color.a = std::clamp((kEntrance - piece.Position().y) / kFadingDistance, 0.f, 1.f);
    piece.SetTappable(figure.color.a > 0);
  }

  TezGamePiece& piece;
  Sprite& figure;
};

class TezPrototype011LogicController final : public TezPrototypeLogicController {
  using FallingObject = TezPrototype011FallingObjectController;

  void SetStage() override {
    Scenery::AddRule(fixtures->Object(), {-3.25f, kBorderLine}, {3.25f, kBorderLine}).color = kSlate;
    // A target can escape without a tap, so the controller has to look for itself in Update.
    WantUpdates();
  }

  Routine PresentQuestion() override {
    if (CurrentQuestion() > 1) co_await Seconds(1);
    Generate();
    co_await Seconds(0.01);
  }

  void PuzzleGeneration() override {
    const Level& level = RowOf(kLevels);
    const bool allows = Random::Range(0, 2) == 0;
    ShuffleCyclic(locations);
    ShuffleCyclic(patternsUsed);
    props->AddText(allows ? "ALLOW ONLY" : "BLOCK ALL", {0.85f, kRuleHeight}).align = TextAlign::Right;
    props->AddPicture(patternsUsed[0], {1.5f, kRuleHeight}, {0.75f, 0.75f});

    // Pattern 0 is the one shown beside the rule. ALLOW ONLY makes it the sole target, and BLOCK
    // ALL makes targets of the others.
    const auto isTarget = [&](int pattern) { return (pattern == 0) == allows; };
    std::vector<int> patterns(level.objects);
    // Draws again if there is no target, since Answer compares after counting a tap and could
    // never match a count of 0.
    do {
      for (int& pattern : patterns) pattern = Random::Range(0, level.patterns);
      numberOfButtonsToTap = static_cast<int>(std::ranges::count_if(patterns, isTarget));
    } while (numberOfButtonsToTap == 0);

    for (int i = 0; i < level.objects; ++i) {
      TezGamePiece& piece = props->AddSpot(Bounds::Around(locations[i], kTileSize));
      Sprite& figure = props->Dress<Sprite>(piece.Object(), kWhite, patternsUsed[patterns[i]], kTileSize);
      piece.Object().Add<FallingObject>(piece, figure, isTarget(patterns[i]));
    }
  }

  void Update() override {
    // An escaped tile stays in the props until the next Generate. Without the check for input, it
    // would fail the question again in each frame until then.
    if (!GameManager::Instance()->IsWaitingForInput() || !HasTargetEscaped()) return;
    ChangeState(TezGameState::Processing);
    Answer(false);
  }

  bool HasTargetEscaped() const {
    return std::ranges::any_of(props->Object().FindAll<FallingObject>(), &FallingObject::HasEscaped);
  }

  void Process(TezGamePiece& tapped) override {
    // The tiles keep falling between taps, so another target may already be over the line when
    // this tap is handled. The tap then counts as wrong.
    const bool isCorrect = tapped.Object().Get<FallingObject>()->isTarget && !HasTargetEscaped();
    // A caught target must go, or it would fall on across the line and lose the question.
    if (isCorrect) tapped.Object().Destroy();
    Answer(isCorrect);
  }

  std::vector<Vec2> locations = StartPlaces();
  // The first is the rule's.
  std::array<const char*, 5> patternsUsed = {"prototypes/pattern_stripes", "prototypes/pattern_dots",
                                             "prototypes/pattern_checks", "prototypes/pattern_zigzag",
                                             "prototypes/pattern_rings"};
};

const GameTemplate<TezPrototype011LogicController> kTemplate(TezGameType::Prototype011);

}  // namespace
}  // namespace tez::prototypes
