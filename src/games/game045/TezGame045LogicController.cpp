// We're Related: one piece stands above a box. Tap every piece in the box that has its shape or its colour.

#include "framework/TezMiniGame.h"
#include "framework/pieces/Tray.h"
#include "framework/rules/Kinship.h"
#include "games/game045/Levels.h"

namespace tez::game045 {
namespace {

// The nine limits rise from left to right, so keep that order when changing one.
constexpr SpeedGrade kGrade{.thresholds = {0.25, 0.35, 0.45, 0.55, 0.65, 0.75, 0.85, 0.95, 1.05}};

class TezGame045LogicController final : public TezMiniGame {
  Routine Init() override {
    grid = CreateGrid(5, 7);
    tray = Tray(Object(), grid, 6);
    co_await NextFrame();
  }

  void InitPieces() override {
    level = BeginQuestion(kLevels);
    const Looks pool = kKinshipLadder.At(level.modelList).AllLooks();
    // Goes on the board first, which PlacePieces relies on when it scatters only the second piece
    // onwards. The filters below read this look through the pointer, so it must be set before they
    // run.
    parentPiece = &board.AddUntappable(RandomOne(pool));
    const auto isRelated = [this](const TezGamePieceModel& look) { return look.SharesTraitWith(parentPiece->Model()); };
    // The pool still holds the parent's own look, so a piece to tap may be its exact double.
    board.Add(DrawLooks(Filtered(pool, isRelated), level.numOfRelations));
    board.Add(DrawDistinct(Filtered(pool, std::not_fn(isRelated)), level.numOfMisleads));
  }

  void PlacePieces() override {
    parentPiece->SetPosition(grid.PositionOf(2, 6));
    tray.Scatter({board.begin() + 1, board.end()});
  }

  void UpdateInstructions() override { ConfigureUIText(Instruction("text1"), false); }

  void Process(TezGamePiece& tapped) override {
    // The same test that sorted the looks in InitPieces, so no list of the right pieces has to be
    // kept.
    const bool isRelated = tapped.Model().SharesTraitWith(parentPiece->Model());
    if (isRelated) Vanish(tapped);
    AnswerStep(isRelated, kGrade, level.numOfRelations);
  }

  DifficultyLevelData level{};
  TezGrid grid;
  Tray tray;
  TezGamePiece* parentPiece = nullptr;
};

const GameTemplate<TezGame045LogicController> kTemplate(TezGameType::Game045);

}  // namespace
}  // namespace tez::game045
