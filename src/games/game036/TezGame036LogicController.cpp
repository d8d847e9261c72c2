// Down to Zero: each tile that is tapped is taken off the number at the top. Bring it to exactly zero.

#include "framework/TezMiniGame.h"
#include "framework/pieces/Scenery.h"
#include "framework/rules/NumberTiles.h"
#include "games/game036/Levels.h"

namespace tez::game036 {
namespace {

constexpr SpeedGrade kGrade{.thresholds = kQuarterSeconds, .perLevel = 0.02, .cap = 50};

int ValueOf(const TezGamePiece& tile) { return std::stoi(tile.Text()); }

class TezGame036LogicController final : public TezMiniGame {
  Routine Init() override {
    grid = CreateGrid(5, 7);
    answerPoint = grid.PositionOf(2, 6);
    Scenery::FadeIn(Scenery::AddPanel(Object(), Bounds::Around(answerPoint, {GameBounds().Size().x, 1.16f})));
    co_await NextFrame();
  }

  void InitPieces() override {
    level = BeginQuestion(kLevels);
    const TezGamePieceModel look = DrawNumberTileLook();
    pieces = board.Add(look, level.numOfObjects);

    theZeroNumber = 0;
    for (TezGamePiece* tile : pieces | std::views::take(level.objectsToTap)) {
      const int value = Random::Range(level.minGuideNumber, level.maxGuideNumber + 2);
      theZeroNumber += value;
      tile->SetText(std::to_string(value));
    }
    for (TezGamePiece* decoy : pieces | std::views::drop(level.objectsToTap)) {
      decoy->SetText(std::to_string(DrawDecoy()));
    }

    theGuidePiece = &board.AddUntappable(look);
    theGuidePiece->SetText(std::to_string(theZeroNumber));
  }

  // A small guide gets smaller decoys, down to the lowest value.
  int DrawDecoy() const {
    const int highest =
        theZeroNumber > level.maxGuideNumber ? level.maxGuideNumber : theZeroNumber - level.objectsToTap - 1;
    return Random::Range(level.minGuideNumber, std::max(highest, level.minGuideNumber) + 1);
  }

  void PlacePieces() override {
    PlaceAt(pieces, Shuffled(grid.Block({0, 0}, {4, 5})));
    theGuidePiece->SetPosition(answerPoint);
  }

  void UpdateInstructions() override { ConfigureUIText(Instruction("text1"), true); }

  void Process(TezGamePiece& tapped) override {
    theZeroNumber -= ValueOf(tapped);
    theGuidePiece->SetText(std::to_string(theZeroNumber));
    std::erase(pieces, &tapped);
    Vanish(tapped);

    const auto fits = [this](const TezGamePiece* tile) { return ValueOf(*tile) <= theZeroNumber; };
    if (theZeroNumber != 0 && std::ranges::none_of(pieces, fits)) return Fail();
    // Any tiles that reach zero win, but the points are always shared among `objectsToTap` steps.
    ScoreStep(Grade(kGrade, StepQuestionTimeSpent()), level.objectsToTap);
    theZeroNumber == 0 ? CompleteSteps(level.objectsToTap) : NextStep();
  }

  DifficultyLevelData level{};
  TezGrid grid;
  Vec2 answerPoint;
  // The tiles that are left.
  Pieces pieces;
  TezGamePiece* theGuidePiece = nullptr;
  int theZeroNumber = 0;
};

const GameTemplate<TezGame036LogicController> kTemplate(TezGameType::Game036);

}  // namespace
}  // namespace tez::game036
