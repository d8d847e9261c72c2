// Where was It?: pieces show for a moment and vanish. Tap the place where the named one stood.

#include "framework/TezMiniGame.h"
#include "framework/rules/Variety.h"
#include "games/game041/Levels.h"

namespace tez::game041 {
namespace {

constexpr SpeedGrade kGrade{.thresholds = {0.5, 0.7, 0.9, 1.1, 1.3, 1.5, 1.7, 1.9, 2.1}, .perLevel = 0.1, .cap = 50};

class TezGame041LogicController final : public TezMiniGame {
  // The first text goes up before the pieces do. The second names the piece to find, so it is left
  // to StartPieces, which sets it once the board is hidden.
  Routine ShowQuestion() override {
    InitPieces();
    PlacePieces();
    ConfigureUIText(Instruction("text1"), true);
    co_await StartPieces();
  }

  void InitPieces() override {
    level = BeginQuestion(kLevels);
    const Variety variety{.inColors = level.varietyInColors, .inShapes = level.varietyInShapes};
    thePiece = RandomOne(board.Add(LooselyVariedLooks(FullPalette(), variety, level.numOfMemorableObjects)));
    // Taps count only after the pieces have gone; StartPieces turns them back on.
    SetTappable(board, false);
  }

  void PlacePieces() override {
    const float size = level.forgivenessSize;
    // Larger hit areas need wider cells. A scale of 1.3 or more gets 2 by 4, one of 1.15 or less
    // gets 4 by 6, and those between, such as 1.25, get 3 by 6.
    const TezGrid grid = size >= 1.3f ? CreateGrid(2, 4) : CreateGrid(size <= 1.15f ? 4 : 3, 6);
    PlaceAt(board, Shuffled(grid.Positions()));
  }

  Routine StartPieces() override {
    ShowAll(board);
    co_await Seconds(level.memorizeTime);
    HideAll(board);
    co_await Seconds(level.memorizeTime * 0.5f);
    // The hidden pieces stay on the board as the hit areas. They are enlarged only now, after the
    // fade, so that the player doesn't see them grow.
    SetTappable(board, true);
    ScaleBoard(level.forgivenessSize);
    co_await Seconds(level.memorizeTime * 0.25f);
    UpdateInstructions();
    co_await NextFrame();
  }

  void UpdateInstructions() override { ConfigureUIText(Instruction("text2"), false, thePiece->Model()); }

  void Process(TezGamePiece& tapped) override {
    // Back to the usual size first, since a wrong tap brings the right piece into view again.
    ScaleBoard(1);
    if (&tapped != thePiece) thePiece->Show(gamePieceFadeTime);
    Answer(&tapped == thePiece, kGrade);
  }

  void ScaleBoard(float scale) const {
    for (TezGamePiece* piece : board) piece->SetScale(scale);
  }

  DifficultyLevelData level{};
  TezGamePiece* thePiece = nullptr;
};

const GameTemplate<TezGame041LogicController> kTemplate(TezGameType::Game041);

}  // namespace
}  // namespace tez::game041
