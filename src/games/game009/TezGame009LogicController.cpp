// Match: two columns of colour words. Pair each with the one across that shares a colour, as its word or as its ink.

#include "core/ShuffleCyclic.h"
#include "framework/TezMiniGame.h"
#include "framework/pieces/TapEffects.h"
#include "framework/pieces/WordTile.h"
#include "games/game009/Levels.h"
#include "platform/scene/Tween.h"

namespace tez::game009 {
namespace {

// Deals two columns in which the tiles of a pair share one colour, then judges them two at a time.
// AddColumn builds both columns from the same shuffled colours, PlacePieces mixes the rows, and
// Process keeps one tile in selected until a tap across hands both to TryPair.
constexpr SpeedGrade kGrade{.thresholds = {0.7, 1.0, 1.3, 1.6, 1.9, 2.2, 2.5, 2.8, 3.1}};
// Beside its pair's colour a tile has one of these, which the other column never shows.
using Noise = std::array<int, 3>;
// Indices into the shuffled colours. Pairs use the indices from 0 up, so numOfPairs may not exceed
// 8, or a pair's colour would turn up as noise too.
constexpr Noise kLeftNoise = {10, 9, 8};
constexpr Noise kRightNoise = {13, 12, 11};

class TezGame009LogicController final : public TezMiniGame {
  void InitPieces() override {
    ShuffleCyclic(colors);
    selected = nullptr;
    numOfPairs = BeginQuestion(kLevels).numOfPairs;
    leftTiles = AddColumn(kLeftNoise);
    rightTiles = AddColumn(kRightNoise);
  }

  void PlacePieces() override {
    const TezGrid grid = CreateGrid(2, numOfPairs);
    Shuffle(leftTiles);
    Shuffle(rightTiles);
    for (int row = 0; row < numOfPairs; ++row) {
      leftTiles[row]->SetPosition(grid.PositionOf(0, row));
      rightTiles[row]->SetPosition(grid.PositionOf(1, row));
    }
  }

  void UpdateInstructions() override { ConfigureUIText(Instruction("text1"), false); }

  void Process(TezGamePiece& tapped) override {
    auto& tile = static_cast<WordTile&>(tapped);
    if (selected && Contains(leftTiles, *selected) != Contains(leftTiles, tile)) {
      // Clears the selection before the pair is judged, so that the next tap starts afresh.
      return TryPair(*std::exchange(selected, nullptr), tile);
    }
    if (selected) Play(ScaleTo(selected->Object(), 1, 0.5f));
    // A second tap on the selected tile lets it go; another tile of its column replaces it.
    selected = selected == &tile ? nullptr : &tile;
    if (selected) Play(ScaleTo(selected->Object(), 1.25f, 0.5f));
    NextStep();
  }

  void TryPair(WordTile& first, WordTile& second) {
    const bool canMatch = first.SharesColorWith(second);
    if (canMatch) {
      ShowTapEffect(second, TezGameJuicePop018);
      Vanish(first);
      Vanish(second);
    }
    AnswerStep(canMatch, kGrade, numOfPairs);
  }

  Pieces AddColumn(const Noise& noise) {
    Pieces column;
    for (int pair = 0; pair < numOfPairs; ++pair) {
      ColorWord word = colors[pair];
      // For pair 4 the left tile gets colours 4 and 9 and the right one 4 and 12, so only colour 4
      // links them.
      ColorWord ink = colors[noise[pair % noise.size()]];
      if (RandomBoolean()) std::swap(word, ink);
      column.push_back(&WordTile::AddTo(board, word, ink));
    }
    return column;
  }

  ColorWords colors = kColorWords;
  int numOfPairs = 0;
  Pieces leftTiles;
  Pieces rightTiles;
  WordTile* selected = nullptr;
};

const GameTemplate<TezGame009LogicController> kTemplate(TezGameType::Game009);

}  // namespace
}  // namespace tez::game009
