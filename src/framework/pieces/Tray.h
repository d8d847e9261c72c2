#pragma once

#include "framework/grid/TezGrid.h"

namespace tez {

// A box over the lower rows of a grid, for the pieces that the player chooses from.
class Tray {
 public:
  Tray() = default;
  // It fades in at once, and stays.
  Tray(SceneObject& parent, const TezGrid& grid, int rowCount);

  // Puts each piece on a random cell of its own.
  void Scatter(const Pieces& pieces) const;

 private:
  std::vector<Vec2> boxPoints;
};

}  // namespace tez
