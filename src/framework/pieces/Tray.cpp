/*
 * Draws a box around the lower rows of a grid and keeps their cell positions for dealing out
 * pieces.
 */
#include "framework/pieces/Tray.h"

#include "framework/pieces/Scenery.h"

namespace tez {
namespace {

// None above, where the next row begins.
constexpr float kMargin = 0.1f;

}  // namespace

Tray::Tray(SceneObject& parent, const TezGrid& grid, int rowCount)
    : boxPoints(grid.Block({0, 0}, {grid.ColCount() - 1, rowCount - 1})) {
  // Half a cell on each axis, which takes the box from the outer cells' centres to their edges.
  const Vec2 halfCell = (grid.PositionOf(1, 1) - grid.PositionOf(0, 0)) / 2;
  const Bounds area{boxPoints.front() - halfCell - Vec2{kMargin, kMargin},
                    boxPoints.back() + halfCell + Vec2{kMargin, 0}};
  Scenery::FadeIn(Scenery::AddPanel(parent, area));
}

void Tray::Scatter(const Pieces& pieces) const { PlaceAt(pieces, Shuffled(boxPoints)); }

}  // namespace tez
