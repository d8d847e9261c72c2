#pragma once

#include <deque>
#include <span>
#include <vector>

#include "framework/pieces/TezGamePiece.h"

namespace tez {

// Columns count from the left and rows from the bottom.
struct GridCoordinate {
  int col = 0;
  int row = 0;

  GridCoordinate operator+(GridCoordinate other) const { return {col + other.col, row + other.row}; }
  bool operator==(const GridCoordinate&) const = default;
};

// Keeping these free around each piece means that no two touch, not even at a corner.
inline constexpr GridCoordinate kSurroundingCells[] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0},
                                                       {1, 0},   {-1, 1}, {0, 1},  {1, 1}};

class TezGridPoint final : public Lifetime {
 public:
  TezGridPoint(GridCoordinate coordinate, int index, Vec2 worldPosition)
      : coordinate(coordinate), index(index), worldPosition(worldPosition) {}

  // The piece that stands here, or null. Pieces keep it up to date.
  TezGamePiece* GamePiece() const { return gamePiece.Get(); }

  const GridCoordinate coordinate;
  // Its place in the grid's order: row by row from the bottom, each from the left.
  const int index;
  const Vec2 worldPosition;
  // Paths lead around occupied cells.
  bool isOccupied = false;

 private:
  friend class TezGamePiece;
  Weak<TezGamePiece> gamePiece;
};

using Cells = std::vector<TezGridPoint*>;

// An area divided into equal cells.
class TezGrid {
 public:
  TezGrid() = default;
  TezGrid(int cols, int rows, Bounds area);

  int ColCount() const { return cols; }
  int RowCount() const { return cols > 0 ? Count() / cols : 0; }
  int Count() const { return static_cast<int>(gridPoints.size()); }

  // Null outside the grid.
  TezGridPoint* GetGridPoint(GridCoordinate coordinate);
  TezGridPoint* GetGridPoint(int index);
  TezGridPoint* ReferenceGridPoint(const TezGridPoint& from, GridCoordinate offset) {
    return GetGridPoint(from.coordinate + offset);
  }

  // The centres of cells. They throw std::out_of_range outside the grid.
  Vec2 PositionOf(int col, int row) const;
  Vec2 PositionOf(int index) const { return gridPoints.at(index).worldPosition; }
  std::vector<Vec2> Positions() const;
  std::vector<Vec2> Positions(std::span<const int> indices) const;
  // Those of the block between the two corners, both included.
  std::vector<Vec2> Block(GridCoordinate bottomLeft, GridCoordinate topRight) const;
  std::vector<Vec2> LeftHalf() const { return Block({0, 0}, {cols / 2 - 1, RowCount() - 1}); }
  std::vector<Vec2> RightHalf() const { return Block({cols - cols / 2, 0}, {cols - 1, RowCount() - 1}); }

  // The free cells below, right of, above and left of the cell, in that order.
  Cells Neighbors(const TezGridPoint& cell);

  // Up to `limit` random cells, none at one of the offsets `markCoords` from an earlier one.
  Cells ShuffleGridPoints(std::span<const GridCoordinate> markCoords, std::size_t limit);
  // Frees every cell, then stands the pieces on ShuffleGridPoints and marks those occupied. True only if a cell was
  // left over.
  bool PlacePieces(const Pieces& pieces, std::span<const GridCoordinate> markCoords = {});
  // Stands the pieces on random cells of which no two touch. Throws std::out_of_range if the grid cannot hold them.
  void PlacePiecesApart(const Pieces& pieces);
  // Frees every cell.
  void Clear();

  auto begin() { return gridPoints.begin(); }
  auto end() { return gridPoints.end(); }

 private:
  void Occupy(const Pieces& pieces, const Cells& cells);

  int cols = 0;
  std::deque<TezGridPoint> gridPoints;
};

// Moves the first piece to the first position, and so on. Throws std::out_of_range when the positions run out.
void PlaceAt(const Pieces& pieces, const std::vector<Vec2>& positions);

}  // namespace tez
