// Clear the Area: objects slide across the board. Tap the twin of each before it reaches the other side.

#include "framework/TezMiniGame.h"
#include "framework/pieces/Tray.h"
#include "framework/rules/Variety.h"
#include "games/game032/Levels.h"
#include "platform/scene/Tween.h"

namespace tez::game032 {
namespace {

constexpr SpeedGrade kGrade{.thresholds = kQuarterSeconds, .perLevel = 0.04, .cap = 25};

class TezGame032LogicController final : public TezMiniGame {
  Routine Init() override {
    grid = CreateGrid(6, 8);
    // Built on the same grid as the movers, who keep to row 3 and above.
    tray = Tray(Object(), grid, 3);
    co_await NextFrame();
  }

  void InitPieces() override {
    level = BeginQuestion(kLevels);
    // The looks must be distinct: then each mover has exactly one twin in the tray, and no decoy
    // matches a mover.
    Looks looks = DrawDistinct(FullPalette().AllLooks(), level.numOfMovingObjects + level.numberOfMisleads);
    trayPieces = board.Add(looks);
    // The tray has already been given all the looks; only the first ones are kept for the movers.
    // With 2 movers and 1 decoy, the tray gets three pieces and the crossing two.
    looks.resize(level.numOfMovingObjects);
    movingPieces = board.Add(looks);
    SetTappable(movingPieces, false);
  }

  void PlacePieces() override {
    // All movers of a question start from the same side, in the first or the last of the six
    // columns.
    const int startColumn = RandomBoolean() ? 0 : 5;
    tray.Scatter(trayPieces);
    PlaceAt(movingPieces, Shuffled(grid.Block({startColumn, 3}, {startColumn, 7})));
  }

  void UpdateInstructions() override { ConfigureUIText(Instruction("text1"), false); }

  Routine StartPieces() override {
    ShowAll(board);
    for (TezGamePiece* mover : movingPieces) {
      // The board is centred on x = 0, so changing the sign of the start gives the opposite
      // column.
      const float theOtherSide = -mover->Position().x;
      const float seconds = Random::Range(level.minSpeed, level.maxSpeed);
      // One arrival is enough to fail the question, however many twins were found.
      Play(MoveXTo(mover->Object(), theOtherSide, seconds).Eased(Ease::Linear)).OnComplete([this] { Fail(); });
    }
    co_await NextFrame();
  }

  void Process(TezGamePiece& tapped) override {
    // Matches by look, not by piece, since a twin is a separate piece with an equal model. A decoy
    // finds nothing and counts as a wrong step.
    const auto mover = std::ranges::find(movingPieces, tapped.Model(), &TezGamePiece::Model);
    const bool isTwin = mover != movingPieces.end();
    if (isTwin) {
      Vanish(**mover);
      Vanish(tapped);
    }
    AnswerStep(isTwin, kGrade, level.numOfMovingObjects);
  }

  void StopPieces() override {
    // The list is emptied as the loop takes it over, so a second call has nothing left to remove.
    for (TezGamePiece* mover : std::exchange(movingPieces, {})) Vanish(*mover);
  }

  DifficultyLevelData level{};
  TezGrid grid;
  Tray tray;
  Pieces movingPieces;
  // The movers' twins and the decoys.
  Pieces trayPieces;
};

const GameTemplate<TezGame032LogicController> kTemplate(TezGameType::Game032);

}  // namespace
}  // namespace tez::game032
