// Freeze!: people stand still until one of them sets off. Tap each as soon as it moves.

#include "framework/TezMiniGame.h"
#include "games/game005/Levels.h"

namespace tez::game005 {
namespace {

constexpr SpeedGrade kGrade{.thresholds = {0.5, 0.6, 0.7, 0.8, 0.9, 1.0, 1.1, 1.2, 1.3}};

class TezGame005LogicController final : public TezMiniGame {
  void InitPieces() override {
    level = BeginQuestion(kLevels);
    board.Add(DrawLooks(PeopleLooks(), level.totalPieces));
  }

  void PlacePieces() override { PlacePiecesRandomly(board); }

  void UpdateInstructions() override { ConfigureUIText(Instruction("text1"), false); }

  Routine StartPieces() override {
    ShowAll(board);
    return StepQuestion();
  }

  // Input opens as the mover sets off.
  Routine StepQuestion() override {
    const float wait = Random::Range(level.minDelay, level.maxDelay);
    const float speed = Random::Range(level.minSpeed, level.maxSpeed);
    Mover().StartMovement(wait, speed, Random::InsideUnitCircle());
    co_await Seconds(wait);
  }

  void Process(TezGamePiece& tapped) override {
    board.Freeze();
    const bool isMover = &tapped == &Mover();
    if (isMover) Vanish(tapped);
    AnswerStep(isMover, kGrade, level.moveAttempts);
  }

  TezGamePiece& Mover() const { return board[level.moveAttempts - 1 - StepsTaken()]; }

  DifficultyLevelData level{};
};

const GameTemplate<TezGame005LogicController> kTemplate(TezGameType::Game005);

}  // namespace
}  // namespace tez::game005
