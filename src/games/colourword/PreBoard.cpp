/*
 * Runs a game of pairing tiles across two columns. Awake builds the tiles once, and StartGame
 * deals new words onto them. Each tap arrives in Process, which either changes the selection
 * through Pick or hands two tiles of opposite columns to TryPair. A confirmed reset comes back as
 * an event that ends in ResetGame.
 */
#include "games/colourword/PreBoard.h"

#include <algorithm>

#include "catalogue/TezEvent.h"
#include "core/CustomDebug.h"
#include "platform/device/Audio.h"
#include "platform/device/Localisation.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Alert.h"

namespace tez {

void PreBoard::Awake() {
  leftTiles = InitTiles(true);
  rightTiles = InitTiles(false);
  star = &Object().AddChild("Star").Add<PreStar>();
  star->Hide();
  Listen(TezEvent::PRE_RESET_GAME, [this] { ResetGame(); });
}

PreBoard::Column PreBoard::InitTiles(bool isLeft) {
  // Half the width and one kPairs-th of the height: the 2 undoes the halving for the rows.
  const Vec2 cell = kBounds.Size() / 2 * Vec2{1, 2.f / PrePuzzle::kPairs};
  Column column{};
  for (int i = 0; i < PrePuzzle::kPairs; ++i) {
    SceneObject& object = Object().AddChild("Tile");
    // The columns lie a quarter of the width either side of x = 0, and row 0 is centred half a
    // cell below the top.
    object.position = {(isLeft ? -cell.x : cell.x) / 2, kBounds.max.y - (i + 0.5f) * cell.y};
    column[i] = &object.Add<PreTile>(isLeft, [this](PreTile& tile) { Process(tile); });
    column[i]->Init({PreTileColor::BLACK, PreTileColor::WHITE});
  }
  return column;
}

void PreBoard::StartGame() {
  // A copy, so the swaps below leave the stored puzzle as it was.
  PrePuzzle puzzle = RandomOne(PreGameData::Puzzles);
  for (int i = 0; i < PrePuzzle::kPairs; ++i) {
    std::swap(puzzle.left[i], puzzle.left[Random::Range(0, PrePuzzle::kPairs - 1)]);
    std::swap(puzzle.right[i], puzzle.right[Random::Range(0, PrePuzzle::kPairs - 1)]);
  }
  for (int i = 0; i < PrePuzzle::kPairs; ++i) {
    leftTiles[i]->Init(puzzle.left[i]);
    rightTiles[i]->Init(puzzle.right[i]);
  }
  isPlaying = true;
  isGameOver = false;
  star->Hide();
  currentTile = nullptr;
  numGuesses = 0;
}

// The words and their places stay, so the same puzzle can be tried again.
void PreBoard::ResetGame() {
  Pick(nullptr);
  for (PreTile* tile : leftTiles) tile->Unmatch();
}

void PreBoard::Process(PreTile& tapped) {
  if (!isPlaying) return;
  if (logsTaps) CustomDebug::Log("Processing...");
  if (currentTile && currentTile->isLeft != tapped.isLeft) return TryPair(*currentTile, tapped);
  Audio::Instance().Play("click");
  // A second tap on the selected tile drops it, while another tile of the same column takes over
  // the selection.
  Pick(currentTile == &tapped ? nullptr : &tapped);
}

void PreBoard::Pick(PreTile* tile) {
  if (currentTile) currentTile->SetSelected(false);
  currentTile = tile;
  if (currentTile) currentTile->SetSelected(true);
}

void PreBoard::TryPair(PreTile& first, PreTile& second) {
  // Clears the selection on a hit and a miss alike, so the next tap starts a new pair.
  Pick(nullptr);
  ++numGuesses;
  if (!first.Word().CanMatch(second.Word())) {
    Audio::Instance().Play("wrong");
    first.Shake();
    second.Shake();
    return;
  }

  first.Match(second);
  // Each pair has one left tile, so counting that column counts pairs. The total also picks the
  // sound, whose name ends in 1 for the first pair.
  const auto pairs = std::ranges::count_if(leftTiles, &PreTile::IsMatched);
  Audio::Instance().Play(pairSound + std::to_string(pairs));
  if (pairs < PrePuzzle::kPairs) return;

  isGameOver = true;
  if (IsPerfect()) CustomDebug::Log("Perfect");
  star->Show(IsPerfect());
  completed();
}

void ConfirmPuzzleReset(const Lifetime& owner) {
  using Localisation::Text;
  Alerts::Instance().Show(owner,
                          {.title = Text("colourword/reset/title"),
                           .message = Text("colourword/reset/message"),
                           .positive = {Text("colourword/reset/yes"), [] { SendEvent(TezEvent::PRE_RESET_GAME); }},
                           .negative = Alert::Button{Text("colourword/reset/no")}});
}

}  // namespace tez
