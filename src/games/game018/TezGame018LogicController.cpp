// Mismatch: a key spells one colour in the ink of another. Tap the one tile that has neither, as its word or its ink.

#include "core/ShuffleCyclic.h"
#include "framework/TezMiniGame.h"
#include "framework/pieces/Scenery.h"
#include "framework/pieces/TapEffects.h"
#include "framework/pieces/WordTile.h"
#include "games/game018/Levels.h"

namespace tez::game018 {
namespace {

// Builds a key and a set of word tiles in which a wrong tile shares one colour with the key and
// the right tile shares none. The roles follow from positions in the shuffled colours, and Process
// compares colours again, so the right tile is not stored. Init must set the grid before
// KeyPosition or PlacePieces can use it.
constexpr SpeedGrade kGrade{
    .thresholds = {1.0, 1.25, 1.5, 1.75, 2.0, 2.25, 2.5, 2.75, 3.0}, .perLevel = 0.01, .cap = 25};
constexpr int kRows = 7;

class TezGame018LogicController final : public TezMiniGame {
  Routine Init() override {
    grid = CreateGrid(2, kRows);
    Scenery::AddPanel(Object(), Bounds::Around(KeyPosition(), {2.8f, 0.98f}), kSlate);
    co_await NextFrame();
  }

  // The first two colours are the key's.
  void InitPieces() override {
    ShuffleCyclic(colors);
    const auto& level = BeginQuestion(kLevels);
    mainTile = &WordTile::AddTo(board, colors[0], colors[1]);
    mainTile->SetTappable(false);
    mainTile->textMesh->scale = {0.9f, 0.9f};

    tiles.clear();
    // Makes one tile fewer than numOfTiles: with 4, other takes 2, 3 and 4, and the mismatch below
    // is the fourth. Each tile uses up a colour of its own, so colors needs more than numOfTiles
    // entries.
    for (int other = 2; other <= level.numOfTiles; ++other) {
      ColorWord word = colors[Random::Range(0, 2)];
      ColorWord ink = colors[other];
      // These are copies, so the swap leaves colors in order.
      if (RandomBoolean()) std::swap(word, ink);
      tiles.push_back(&WordTile::AddTo(board, word, ink));
    }
    // Both draws start at 2 to leave out the key's colours. They are independent, so word and ink
    // may be the same colour.
    const ColorWord& word = colors[Random::Range(2, level.numOfColors)];
    const ColorWord& ink = colors[Random::Range(2, level.numOfColors)];
    tiles.push_back(&WordTile::AddTo(board, word, ink));
    Shuffle(tiles);
  }

  void PlacePieces() override {
    mainTile->SetPosition(KeyPosition());
    // Cells 12 and 13 form the key's row. The decrement comes first, so the tiles fill from cell
    // 11 downwards, with room for twelve.
    int cell = 2 * (kRows - 1);
    for (TezGamePiece* tile : tiles) tile->SetPosition(grid.PositionOf(--cell));
  }

  void UpdateInstructions() override { ConfigureUIText(Instruction("text1"), false); }

  void Process(TezGamePiece& tapped) override {
    ShowTapEffect(tapped, TezGameJuicePop018);
    // The cast holds because the tappable pieces all come from WordTile::AddTo.
    const bool isMismatch = !mainTile->SharesColorWith(static_cast<WordTile&>(tapped));
    if (isMismatch) Vanish(tapped);
    Answer(isMismatch, kGrade);
  }

  // Two columns have no middle cell, so only the height is taken from the grid.
  Vec2 KeyPosition() const { return {0, grid.PositionOf(0, kRows - 1).y}; }

  ColorWords colors = kColorWords;
  TezGrid grid;
  WordTile* mainTile = nullptr;
  Pieces tiles;
};

const GameTemplate<TezGame018LogicController> kTemplate(TezGameType::Game018);

}  // namespace
}  // namespace tez::game018
