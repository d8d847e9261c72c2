// Clear the Repeats: objects come one at a time. Tap those that have been seen before, and let the new ones pass.

#include "framework/TezStreamGame.h"
#include "framework/rules/Variety.h"
#include "games/game037/Levels.h"

namespace tez::game037 {
namespace {

constexpr SpeedGrade kGrade{.thresholds = kQuarterSeconds};
// A question that ends by waiting never counts as quick enough to climb a level at once.
constexpr int kBestGradeForWaiting = 7;

class TezGame037LogicController final : public TezStreamGame {
  void InitValues() override {
    level = BeginQuestion(kLevels);
    numOfUnique = level.numOfUnique + Random::Range(0, 2);
    numOfMisleads = level.numOfMisleads + Random::Range(0, 2);
    uniqueCounter = nonUniqueCounter = 0;
    const Variety variety{.inColors = level.difficultyType != 1, .inShapes = level.difficultyType != 0};
    templatePieces = LooselyVariedLooks(FullPalette(), variety, numOfUnique);
  }

  void InitPieces() override {
    pieceIsUnique = DrawIsUnique();
    board.Add(templatePieces.at(pieceIsUnique ? uniqueCounter : Random::Range(0, uniqueCounter)));
    ++(pieceIsUnique ? uniqueCounter : nonUniqueCounter);
  }

  // The last object of either kind ends the question, so it is held back until the other kind is down to its last too.
  bool DrawIsUnique() const {
    if (uniqueCounter == 0) return true;
    const bool isLastUnique = uniqueCounter == numOfUnique - 1;
    const bool isLastRepeat = nonUniqueCounter == numOfMisleads - 1;
    if (isLastUnique != isLastRepeat) return isLastRepeat;
    return Random::Range(0, numOfUnique + numOfMisleads) < numOfUnique;
  }

  void PlacePieces() override {
    TezGamePiece& piece = board[0];
    std::vector<Vec2> cells = CreateGrid(6, 8).Positions();
    // Where no pause parts two objects, the same look on the same cell would pass for one.
    if (QuestionPreWaitTime() == 0 && piece.Model() == lastLook) std::erase(cells, lastPosition);
    piece.SetPosition(RandomOne(cells));
    lastLook = piece.Model();
    lastPosition = piece.Position();
  }

  void UpdateInstructions() override { ConfigureUIText(Instruction("text1"), false); }

  Routine WaitForInput() override {
    return WaitForInputThreshold(DrawWaitTime(level, !pieceIsUnique), [this] { LetPass(); });
  }

  void LetPass() {
    if (!pieceIsUnique) {
      multiplierSum = 0;
      Miss();
    } else if (uniqueCounter < numOfUnique) {
      NextStep();
    } else {
      CompleteSteps(numOfMisleads, std::min(multiplierSum / numOfMisleads, kBestGradeForWaiting));
    }
  }

  void Process(TezGamePiece&) override { AnswerStep(!pieceIsUnique, kGrade, numOfMisleads); }

  DifficultyLevelData level{};
  // New objects and repeats: how many the question has, and how many it has shown.
  int numOfUnique = 0;
  int numOfMisleads = 0;
  int uniqueCounter = 0;
  int nonUniqueCounter = 0;
  bool pieceIsUnique = true;
  // The new looks, in the order in which they come.
  Looks templatePieces;
  TezGamePieceModel lastLook;
  Vec2 lastPosition;
};

const GameTemplate<TezGame037LogicController> kTemplate(TezGameType::Game037);

}  // namespace
}  // namespace tez::game037
