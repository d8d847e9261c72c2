/*
 * Lays out a board of cells over an area and hands out cells or positions from it. Cells are
 * stored row by row, and the lookups by coordinate depend on that order. The placing methods pick
 * random cells through ShuffleGridPoints, and Occupy then ties pieces to them and marks them
 * occupied, which Neighbors respects when a path is searched.
 */
#include "framework/grid/TezGrid.h"

#include "core/CustomDebug.h"

namespace tez {

TezGrid::TezGrid(int cols, int rows, Bounds area) : cols(cols) {
  for (int row = 0; row < rows; ++row) {
    for (int col = 0; col < cols; ++col) {
      // The half puts the position in the middle of the cell: with 5 columns, column 0 lies at 0.1
      // of the width and column 4 at 0.9.
      const Vec2 share{(col + 0.5f) / cols, (row + 0.5f) / rows};
      // Count() is read before the cell is added, so it is the new cell's own index, equal to row
      // * cols + col.
      gridPoints.emplace_back(GridCoordinate{col, row}, Count(), area.min + area.Size() * share);
    }
  }
}

TezGridPoint* TezGrid::GetGridPoint(GridCoordinate coordinate) {
  // A column past the edge would otherwise wrap into the next row: with 5 columns, (5, 0) would
  // give index 5, which is (0, 1). A bad row needs no such test, as its index falls outside the
  // grid.
  if (coordinate.col < 0 || coordinate.col >= cols) return nullptr;
  return GetGridPoint(coordinate.row * cols + coordinate.col);
}

TezGridPoint* TezGrid::GetGridPoint(int index) { return index >= 0 && index < Count() ? &gridPoints[index] : nullptr; }

Vec2 TezGrid::PositionOf(int col, int row) const { return PositionOf(col >= 0 && col < cols ? row * cols + col : -1); }

std::vector<Vec2> TezGrid::Positions() const {
  std::vector<Vec2> positions;
  for (const TezGridPoint& cell : gridPoints) positions.push_back(cell.worldPosition);
  return positions;
}

std::vector<Vec2> TezGrid::Positions(std::span<const int> indices) const {
  std::vector<Vec2> positions;
  for (const int index : indices) positions.push_back(PositionOf(index));
  return positions;
}

std::vector<Vec2> TezGrid::Block(GridCoordinate bottomLeft, GridCoordinate topRight) const {
  std::vector<Vec2> positions;
  for (int row = bottomLeft.row; row <= topRight.row; ++row) {
    for (int col = bottomLeft.col; col <= topRight.col; ++col) positions.push_back(PositionOf(col, row));
  }
  return positions;
}

Cells TezGrid::Neighbors(const TezGridPoint& cell) {
  // The order affects the result: the path search opens cells in this order, which can settle ties
  // between routes.
  constexpr GridCoordinate kNeighborsOffset[] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
  Cells neighbors;
  for (const GridCoordinate offset : kNeighborsOffset) {
    TezGridPoint* neighbor = ReferenceGridPoint(cell, offset);
    if (neighbor && !neighbor->isOccupied) neighbors.push_back(neighbor);
  }
  return neighbors;
}

Cells TezGrid::ShuffleGridPoints(std::span<const GridCoordinate> markCoords, std::size_t limit) {
  Cells available;
  for (TezGridPoint& cell : gridPoints) available.push_back(&cell);
  Shuffle(available);

  Cells picked;
  while (!available.empty() && picked.size() < limit) {
    TezGridPoint* cell = picked.emplace_back(RandomOne(available));
    std::erase(available, cell);
    // Each pick rules out the cells at these offsets from it, so the board may run out before the
    // limit. An offset bars one direction only, so keeping two cells apart whichever is picked
    // first takes the opposite offset too.
    for (const GridCoordinate offset : markCoords) std::erase(available, ReferenceGridPoint(*cell, offset));
  }
  return picked;
}

bool TezGrid::PlacePieces(const Pieces& pieces, std::span<const GridCoordinate> markCoords) {
  // Asks for one cell more than there are pieces. With 4 pieces, 5 cells give true and 4 give
  // false, though all 4 pieces are then placed.
  const Cells cells = ShuffleGridPoints(markCoords, pieces.size() + 1);
  Occupy(pieces, cells);
  return cells.size() > pieces.size();
}

void TezGrid::PlacePiecesApart(const Pieces& pieces) {
  for (int attempt = 1; attempt <= 101; ++attempt) {
    const Cells cells = ShuffleGridPoints(kSurroundingCells, pieces.size());
    // An unlucky early pick can block too many cells, so a short result is thrown away and drawn
    // afresh.
    if (cells.size() == pieces.size()) return Occupy(pieces, cells);
    CustomDebug::Log("Attempt #{} of Grid.PlacePieces( )", attempt);
  }
  // A board this full is rarely hit on by chance. Every other cell holds as many as can be held.
  Cells lattice;
  // Cells with an even column and an even row never touch, even at a corner. A 5 by 5 grid has 3 *
  // 3 = 9 of them.
  for (TezGridPoint& cell : gridPoints) {
    if (cell.coordinate.col % 2 == 0 && cell.coordinate.row % 2 == 0) lattice.push_back(&cell);
  }
  if (lattice.size() < pieces.size()) throw std::out_of_range("The grid is too small to keep its pieces apart");
  Occupy(pieces, Shuffled(lattice));
}

void TezGrid::Occupy(const Pieces& pieces, const Cells& cells) {
  // Marks from an earlier placement go first, so afterwards the cells given here are the only
  // occupied ones. Pieces beyond the number of cells are left where they were.
  Clear();
  for (std::size_t i = 0; i < pieces.size() && i < cells.size(); ++i) {
    pieces[i]->SetGridPoint(cells[i]);
    cells[i]->isOccupied = true;
  }
}

void TezGrid::Clear() {
  for (TezGridPoint& cell : gridPoints) cell.isOccupied = false;
}

void PlaceAt(const Pieces& pieces, const std::vector<Vec2>& positions) {
  // Spare positions are ignored, but too few make at() throw once the earlier pieces have been
  // moved.
  for (std::size_t i = 0; i < pieces.size(); ++i) pieces[i]->SetPosition(positions.at(i));
}

}  // namespace tez
