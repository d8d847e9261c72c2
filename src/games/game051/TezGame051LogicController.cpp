// Marked by X: lettered circles drift about, lose their letters, drift on and stop. Tap those that had an X.

#include "framework/TezMiniGame.h"
#include "framework/pieces/Drift.h"
#include "games/game051/Levels.h"

namespace tez::game051 {
namespace {

constexpr SpeedGrade kGrade{.thresholds = {0.5, 0.6, 0.7, 0.75, 0.8, 0.85, 0.9, 1.0, 1.1}};
// All circles share this one look, so nothing but the letter tells them apart.
constexpr TezGamePieceModel kLook{
    .shapeType = looks::Circle, .colorType = looks::Red, .physicsEnabled = true, .colorblindEnabled = true};

void Mark(const Pieces& pieces, const std::string& letter) {
  for (TezGamePiece* piece : pieces) piece->SetText(letter);
}

class TezGame051LogicController final : public TezMiniGame {
  Routine ShowQuestion() override {
    co_await ShowAfterPreWait();
    ConfigureUIText(Instruction("text2"), false);
  }

  void InitPieces() override {
    level = BeginQuestion(kLevels);
    // Kept because the letters are replaced later, after which this list is the only record of
    // which circles had an X.
    answerPieces = board.Add(kLook, level.answerPieces);
    Mark(answerPieces, "X");
    Mark(board.Add(kLook, level.misleadPieces), "H");
  }

  // The circles with an X are added first, so without the shuffle their places would give them
  // away.
  void PlacePieces() override { PlaceAt(board, Shuffled(CreateGrid(6, 8).Positions())); }

  void UpdateInstructions() override { ConfigureUIText(Instruction("text1"), true); }

  Routine StartPieces() override {
    ShowAll(board);
    StartDrifting(board, level.minSpeed, level.maxSpeed);
    // The circles drift for equal times with and without their letters. A memorizeTime of 3 gives
    // 6 seconds of each.
    co_await Seconds(2 * level.memorizeTime);
    Mark(board, "");
    co_await Seconds(2 * level.memorizeTime);
    board.Freeze();
    co_await Seconds(0.1);
  }

  void Process(TezGamePiece& tapped) override {
    // Compares the piece itself, since by now look and text are the same on every circle.
    const bool hadX = Contains(answerPieces, tapped);
    if (hadX) Vanish(tapped);
    AnswerStep(hadX, kGrade, level.answerPieces);
  }

  DifficultyLevelData level{};
  Pieces answerPieces;
};

const GameTemplate<TezGame051LogicController> kTemplate(TezGameType::Game051);

}  // namespace
}  // namespace tez::game051
