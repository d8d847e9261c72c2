// Find Our Child: two parents stand above a box. Tap the piece that has the shape of one and the colour of the other.

#include "framework/TezMiniGame.h"
#include "framework/pieces/Tray.h"
#include "framework/rules/Kinship.h"
#include "games/game050/Levels.h"

namespace tez::game050 {
namespace {

constexpr SpeedGrade kGrade{.thresholds = {0.7, 0.8, 0.9, 1.0, 1.1, 1.2, 1.3, 1.4, 1.5}, .perLevel = 0.01, .cap = 50};

class TezGame050LogicController final : public TezMiniGame {
  Routine Init() override {
    grid = CreateGrid(6, 8);
    tray = Tray(Object(), grid, 7);
    co_await NextFrame();
  }

  void InitPieces() override {
    const auto& level = BeginQuestion(kLevels);
    Palette palette = kKinshipLadder.At(level.modelList);
    // The parents are the first and last looks of the pool, so this shuffle is what varies them
    // between questions.
    palette.Shuffle();
    const Looks pool = palette.AllLooks();
    const TezGamePieceModel mother = pool.front();
    const TezGamePieceModel father = pool.back();
    // The parents go on the board before anything else, because PlacePieces skips as many pieces
    // from the front as there are parents.
    parents = board.Add({mother, father});
    SetTappable(parents, false);

    const auto isChild = [&](const TezGamePieceModel& look) { return IsChildOf(look, mother, father); };
    childPiece = &board.Add(RandomOne(Filtered(pool, isChild)));

    // Leaves out every possible child, not just the one on the board. A red star and a blue circle
    // could have a blue star or a red circle, and the one not chosen would be a second right
    // answer.
    const Looks others = Filtered(pool, std::not_fn(isChild));
    // A parent shares traits with itself, so its double is a near miss too. With three shapes and
    // three colours, and parents that differ in both, 6 looks remain here and 2 of them are
    // doubles. A mislead at a master level is then a double with a chance of 1/2 + 1/2 × 2/6 =
    // 2/3.
    const Looks nearMisses = Filtered(others, [&](const TezGamePieceModel& look) {
      return look.SharesTraitWith(mother) || look.SharesTraitWith(father);
    });
    for (int i = 0; i < level.numOfMisleads; ++i) {
      if (!level.masterLevel) {
        board.Add(RandomOne(others));
      } else {
        board.Add(RandomBoolean() ? RandomOne(parents)->Model() : RandomOne(nearMisses));
      }
    }
  }

  void PlacePieces() override {
    PlaceAt(parents, {grid.PositionOf(2, 7), grid.PositionOf(3, 7)});
    tray.Scatter({board.begin() + std::ssize(parents), board.end()});
  }

  void UpdateInstructions() override { ConfigureUIText(Instruction("text1"), false); }

  void Process(TezGamePiece& tapped) override {
    // There is one right piece, so a single tap settles the question and no steps are counted.
    if (&tapped == childPiece) Vanish(tapped);
    Answer(&tapped == childPiece, kGrade);
  }

  TezGrid grid;
  Tray tray;
  Pieces parents;
  TezGamePiece* childPiece = nullptr;
};

const GameTemplate<TezGame050LogicController> kTemplate(TezGameType::Game050);

}  // namespace
}  // namespace tez::game050
