// Follow Directions!: the guide at the top shows one piece after another. Tap the same piece on the board.

#include "framework/TezMiniGame.h"
#include "framework/pieces/Scenery.h"
#include "games/game020/Levels.h"

namespace tez::game020 {
namespace {

using namespace looks;

// Scatters distinct pieces below a guide panel and calls them one at a time by showing a double of
// the next one there. The list of pieces doubles as the script: the number of steps taken is the
// index of the piece to call. Process compares the tapped look with the cue's and removes both on
// a match.
constexpr SpeedGrade kGrade{.thresholds = kQuarterSeconds, .perLevel = 0.01, .cap = 25};
constexpr LookLadder kLadder{{Circle, Square, Triangle, Star, Heart, Cross, Clover, Diamond}, kCommonLadder.colors};
constexpr int kCols = 5;
// The top one is the guide's.
constexpr int kRows = 7;

class TezGame020LogicController final : public TezMiniGame {
  Routine Init() override {
    answerPoint = CreateGrid(kCols, kRows).PositionOf(kCols / 2, kRows - 1);
    Scenery::FadeIn(Scenery::AddPanel(Object(), Bounds::Around(answerPoint, {GameBounds().Size().x, 1.14f})));
    co_await NextFrame();
  }

  void InitPieces() override {
    level = BeginQuestion(kLevels);
    // As the looks differ, a cue matches a single piece. The list must hold at least objectsToTap
    // pieces, or the script would run out.
    pieces = board.Add(DrawDistinct(kLadder.At(level.modelList).AllLooks(), level.numOfObjects));
  }

  void PlacePieces() override {
    // The block spans 5 columns and 6 rows, so 30 cells. Shuffling the cells instead of the pieces
    // leaves the calling order intact.
    PlaceAt(pieces, Shuffled(CreateGrid(kCols, kRows).Block({0, 0}, {kCols - 1, kRows - 2})));
  }

  void UpdateInstructions() override { ConfigureUIText(Instruction("text1"), false); }

  // A plain function that hands on the routine of StepQuestion, so the pieces are shown as soon as
  // it is called.
  Routine StartPieces() override {
    ShowAll(pieces);
    return StepQuestion();
  }

  Routine StepQuestion() override {
    cue = &board.AddUntappable(pieces[StepsTaken()]->Model());
    cue->SetPosition(answerPoint);
    // The cue is made after ShowAll has run, so it needs a Show of its own.
    cue->Show(gamePieceFadeTime);
    co_await NextFrame();
  }

  void Process(TezGamePiece& tapped) override {
    const bool matches = tapped.Model() == cue->Model();
    if (matches) {
      Vanish(tapped);
      Vanish(*cue);
    }
    AnswerStep(matches, kGrade, level.objectsToTap);
  }

  DifficultyLevelData level{};
  Vec2 answerPoint;
  // In the order in which they are called.
  Pieces pieces;
  TezGamePiece* cue = nullptr;
};

const GameTemplate<TezGame020LogicController> kTemplate(TezGameType::Game020);

}  // namespace
}  // namespace tez::game020
