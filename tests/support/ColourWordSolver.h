#pragma once

#include <algorithm>

#include "games/colourword/PreBoard.h"
#include "platform/scene/SceneObject.h"
#include "support/OffscreenWindow.h"

namespace tez {

// Clicks the first pairs of a solution, without a wrong try.
inline void ClickPairs(OffscreenWindow& ui, const PreBoard& board, int pairs = PrePuzzle::kPairs) {
  const PreBoard::Column& left = board.LeftTiles();
  PreBoard::Column right = board.RightTiles();
  const auto canMatch = [](const PreTile* a, const PreTile* b) { return a->Word().CanMatch(b->Word()); };
  const auto height = [](const PreTile* tile) { return tile->Object().position.y; };
  // The permutations wrap around, and every puzzle has a solution.
  while (!std::ranges::equal(left, right, canMatch)) std::ranges::next_permutation(right, {}, height);
  for (int i = 0; i < pairs; ++i) {
    ui.ClickWorld(left[i]->Object().WorldPosition());
    ui.ClickWorld(right[i]->Object().WorldPosition());
  }
}

}  // namespace tez
