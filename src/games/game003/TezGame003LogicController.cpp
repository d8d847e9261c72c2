// Neighborhood Watch: visitors walk from one home to another. Tap where one of them came from, or went.

#include "framework/TezMiniGame.h"
#include "framework/grid/Walk.h"
#include "games/game003/Levels.h"

namespace tez::game003 {
namespace {

using namespace looks;

constexpr SpeedGrade kGrade{.thresholds = {0.8, 1.0, 1.2, 1.4, 1.6, 1.8, 2.0, 2.2, 2.4}, .perLevel = 0.01, .cap = 25};
// Seconds per cell at a pace of 1.
constexpr float SPEED_MULTIPLIER = 0.5f;

Looks HomeLooks() {
  return Palette{{Hourglass, Triangle, Heart, Diamond, Cross, Moon}, {Aqua, Yellow, Orange, Purple, Pink}}.AllLooks({});
}

Looks VisitorLooks() {
  // None of these shapes is used for homes, so a visitor cannot be mistaken for one.
  const Palette palette{{Circle, Square}, {Red, Green, Blue, Pink}};
  return WithRandomFaces(palette.AllLooks({.physicsEnabled = true, .colorblindEnabled = true}));
}

class TezGame003LogicController final : public TezMiniGame {
  // Runs the whole round itself: the pieces must exist before they are placed, and be placed
  // before they walk. The question appears once the walks are over, and shows the visitor it asks
  // about.
  Routine ShowQuestion() override {
    co_await NextFrame();
    InitPieces();
    PlacePieces();
    ConfigureUIText(Instruction("text1"), true);
    co_await StartPieces();
    ConfigureUIText(Instruction(isAnswerStart ? "text2a" : "text2b"), false, visitors[answerVisitor]->Model());
  }

  void InitPieces() override {
    level = BeginQuestion(kLevels);
    homes = board.Add(DrawDistinct(HomeLooks(), level.numHomes));
    visitors = board.Add(DrawDistinct(VisitorLooks(), level.numVisitors));
    SetTappable(visitors, false);
    for (TezGamePiece* visitor : visitors) {
      visitor->SetLayer(TezGameLayer::Dynamic);
      visitor->SetScale(kWalkerScale);
    }
    // Visitor and direction are settled before the walks, but the player learns them only from the
    // question.
    answerVisitor = Random::Range(0, level.numVisitors);
    isAnswerStart = RandomBoolean();
  }

  void PlacePieces() override {
    grid = CreateGrid(6, 8);
    grid.PlacePiecesApart(homes);
    // Shuffling the homes gives the visitors different starting points, in the order of the
    // visitors.
    startLocations = Shuffled(homes);
    endLocations.clear();
    Pieces vacant = Shuffled(homes);
    for (int i = 0; i < level.numVisitors; ++i) {
      visitors[i]->SetPosition(startLocations[i]->Position());
      // Takes the first vacant home, or the second if the first is the visitor's own start. With
      // starts A, B and vacant A, C, B, the first visitor goes to C and the second to A. There
      // must be more homes than visitors, or the last could find only its own start left.
      TezGamePiece* end = vacant[vacant.front() == startLocations[i] ? 1 : 0];
      endLocations.push_back(end);
      // A home that is taken leaves the list, so no two visitors end at the same one and a
      // question about an end has one answer.
      std::erase(vacant, end);
    }
  }

  Routine StartPieces() override {
    ShowAll(board);
    float longest = 0;
    for (int i = 0; i < level.numVisitors; ++i) {
      TezGamePiece& visitor = *visitors[i];
      const float pace = Random::Range(level.minSpeed, level.maxSpeed);
      const float wait = Random::Range(level.minHouseWaitTime, level.maxHouseWaitTime);
      const Tween walk = Sequence(visitor).AppendInterval(wait);
      // As a time per cell, a higher pace means a slower walk.
      AppendWalk(walk, visitor, grid, *startLocations[i], *endLocations[i], pace * SPEED_MULTIPLIER);
      walk.OnComplete([&visitor] {
        visitor.Hide(0.4f);
        Play(FadeTo(*visitor.spriteRenderer, 0, 0.5f));
      });
      // The extra second outlasts the half-second fade that begins when a walk completes.
      longest = std::max(longest, walk.Duration() + wait + 1);
    }
    co_await Seconds(longest);
  }

  void Process(TezGamePiece& tapped) override {
    // Both lists run in the order of the visitors, so one index serves for either question.
    Answer(&tapped == (isAnswerStart ? startLocations : endLocations)[answerVisitor], kGrade);
  }

  DifficultyLevelData level{};
  TezGrid grid;
  Pieces homes;
  Pieces visitors;
  // Homes, in the order of the visitors.
  Pieces startLocations;
  Pieces endLocations;
  int answerVisitor = 0;
  bool isAnswerStart = false;
};

const GameTemplate<TezGame003LogicController> kTemplate(TezGameType::Game003);

}  // namespace
}  // namespace tez::game003
