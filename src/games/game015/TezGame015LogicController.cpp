// Closest to the Exit: people stand about a room. Tap them in order, the one nearest to an exit first.

#include "framework/TezMiniGame.h"
#include "games/game015/Levels.h"
#include "games/game015/TezGameDistantiate.h"

namespace tez::game015 {
namespace {

constexpr SpeedGrade kGrade{.thresholds = kQuarterSeconds};
constexpr int kAttemptsAtFullGrowth = 101;
constexpr float kMinExitGap = 3;
constexpr float kMaxExitGap = 4;
// An exit has a picture of its own, which giving it this look again leaves alone.
constexpr TezGamePieceModel kNoLook;

const Template kPersonTemplate("GameDistantiate", [](SceneObject& object) { object.Add<TezGameDistantiate>(); });

const Template kExitTemplate("GameExit", [](SceneObject& object) {
  auto& exit = object.Add<TezGamePiece>();
  exit.SetModel(kNoLook);
  exit.spriteRenderer->image = "exit";
  exit.SetTappable(false);
});

Looks PersonLooks() {
  using namespace looks;
  const Palette palette{{Circle}, {Green, Aqua, Blue, Yellow, Red, Orange, Purple, Pink}};
  return WithRandomFaces(palette.AllLooks({.physicsEnabled = true}));
}

class TezGame015LogicController final : public TezMiniGame {
  void InitPieces() override {
    level = BeginQuestion(kLevels);
    exits.clear();
    people.clear();
    for (int i = 0; i < level.numExits; ++i) exits.push_back(&board.Add(kNoLook, "GameExit"));
    for (const TezGamePieceModel& look : DrawLooks(PersonLooks(), level.totalPieces)) {
      people.push_back(&static_cast<TezGameDistantiate&>(board.Add(look, "GameDistantiate")));
      people.back()->SetTappable(true);
    }
  }

  void PlacePieces() override {
    // The clearance can outgrow the room. Where it keeps doing so it is made to grow less, until everyone fits.
    float growth = level.incrementalDistance;
    for (int attempt = 1; !TryToPlace(growth); ++attempt) {
      if (attempt >= kAttemptsAtFullGrowth) growth /= 2;
    }

    for (TezGameDistantiate* person : people) {
      const auto distanceTo = [&](const TezGamePiece* exit) { return Distance(person->Position(), exit->Position()); };
      person->distance = std::ranges::min(exits | std::views::transform(distanceTo));
    }
    std::ranges::stable_sort(people, {}, &TezGameDistantiate::distance);
  }

  // Each check against an exit that a person passes widens the clearance, which spreads the people outwards.
  bool TryToPlace(float growth) const {
    float clearance = level.minDistanceToExit;
    return PlacePiecesRandomly(board, [&](Vec2 position, const TezGamePiece& piece, const TezGamePiece* other) {
      if (!other || !Contains(exits, *other)) return false;
      const float distance = Distance(position, other->Position());
      if (Contains(exits, piece)) return distance < kMinExitGap || distance > kMaxExitGap;
      if (distance < clearance) return true;
      clearance += growth;
      return false;
    });
  }

  void UpdateInstructions() override { ConfigureUIText(Instruction("text1"), false); }

  void Process(TezGamePiece& tapped) override {
    const bool isNearest = &tapped == people[StepsTaken()];
    if (isNearest) Vanish(tapped);
    AnswerStep(isNearest, kGrade, level.totalPieces);
  }

  DifficultyLevelData level{};
  Pieces exits;
  // Once placed, the nearest first.
  std::vector<TezGameDistantiate*> people;
};

const GameTemplate<TezGame015LogicController> kTemplate(TezGameType::Game015);

}  // namespace
}  // namespace tez::game015
