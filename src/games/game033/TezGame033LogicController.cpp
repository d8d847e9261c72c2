// Balance the Sides: tap away every object that has no twin on the other side.

#include "framework/TezMiniGame.h"
#include "framework/pieces/Scenery.h"
#include "framework/rules/Variety.h"
#include "games/game033/Levels.h"

namespace tez::game033 {
namespace {

constexpr SpeedGrade kGrade{.thresholds = kQuarterSeconds, .perLevel = 0.05, .cap = 50};

class TezGame033LogicController final : public TezMiniGame {
  Routine Init() override {
    Scenery::AddCenterLine(Object(), GameBounds());
    co_await NextFrame();
  }

  void InitPieces() override {
    level = BeginQuestion(kLevels);
    // Distinct looks keep the puzzle true: a repeated one could give a single object a twin.
    const Looks looks = DrawDistinct(FullPalette().AllLooks(), level.numOfPairs + level.numOfMisleads);
    const Looks paired(looks.begin(), looks.begin() + level.numOfPairs);
    leftPieces = board.Add(paired);
    rightPieces = board.Add(paired);
    uniquePieces = board.Add(Looks(looks.begin() + level.numOfPairs, looks.end()));
    // Each single object goes to a side by chance, so the sides may differ in size. With 4 pairs
    // and 3 single objects, a side holds 4 to 7. The piece is then listed twice: by side for
    // placing, and in uniquePieces for judging taps.
    for (TezGamePiece* piece : uniquePieces) (RandomBoolean() ? rightPieces : leftPieces).push_back(piece);
  }

  void PlacePieces() override {
    const TezGrid grid = CreateGrid(6, 8);
    // The single objects come last in each side's list; shuffled cells keep that from showing.
    PlaceAt(leftPieces, Shuffled(grid.LeftHalf()));
    PlaceAt(rightPieces, Shuffled(grid.RightHalf()));
  }

  void UpdateInstructions() override { ConfigureUIText(Instruction("text1"), false); }

  void Process(TezGamePiece& tapped) override {
    // A wrongly tapped object vanishes too. The verdict rests on uniquePieces, not on what remains
    // on the board.
    Vanish(tapped);
    AnswerStep(Contains(uniquePieces, tapped), kGrade, level.numOfMisleads);
  }

  DifficultyLevelData level{};
  Pieces leftPieces;
  Pieces rightPieces;
  Pieces uniquePieces;
};

const GameTemplate<TezGame033LogicController> kTemplate(TezGameType::Game033);

}  // namespace
}  // namespace tez::game033
