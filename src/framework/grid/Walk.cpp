/*
 * Looks up the path between two pieces' cells and appends one straight tween per leg, so that the
 * legs play in turn.
 */
#include "framework/grid/Walk.h"

#include "framework/grid/PathSearch.h"

namespace tez {

void AppendWalk(const Tween& timeline, TezGamePiece& walker, TezGrid& grid, const TezGamePiece& from,
                const TezGamePiece& to, float secondsPerCell) {
  const Cells corners = FindPath(grid, from.GridPoint()->coordinate, to.GridPoint()->coordinate).value();
  for (std::size_t i = 1; i < corners.size(); ++i) {
    const GridCoordinate last = corners[i - 1]->coordinate;
    const GridCoordinate next = corners[i]->coordinate;
    // From (1, 2) to (4, 2) is 3 cells, so at 0.2 seconds per cell that leg takes 0.6.
    const int cells = std::abs(next.col - last.col) + std::abs(next.row - last.row);
    timeline.Append(MoveTo(walker.Object(), corners[i]->worldPosition, secondsPerCell * cells).Eased(Ease::Linear));
  }
}

}  // namespace tez
