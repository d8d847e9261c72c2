/*
 * Tests the grid's cell numbering, the placing of a board's pieces on it and the path search. The
 * grids are built over the same play area with different numbers of columns and rows, so cell
 * sizes differ from test to test.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "catalogue/TezGridSystem.h"
#include "framework/grid/PathSearch.h"
#include "framework/pieces/Board.h"
#include "support/Sandbox.h"

namespace tez {
namespace {

constexpr Bounds kArea = kTezRectangleGridSystem.gameBounds;

struct GridTest : testing::Test, Sandbox {
  // The Sandbox base is constructed before this member, so Spawn can be used here.
  Board board{Spawn<Pool>()};
};

TEST_F(GridTest, CellsCountFromTheLowerLeft) {
  TezGrid grid(6, 8, kArea);
  EXPECT_LT(Distance(grid.PositionOf(0), {-25.f / 9, -3.5f}), 1e-5);
  // Indices run along a row first: row 1 of 6 columns plus column 2 is 8.
  EXPECT_EQ(grid.GetGridPoint({2, 1})->index, 8);
  for (const GridCoordinate outside : {GridCoordinate{6, 0}, {-1, 1}, {0, 8}, {5, -1}}) {
    EXPECT_EQ(grid.GetGridPoint(outside), nullptr);
  }
}

TEST_F(GridTest, PlacementSucceedsOnlyWithACellToSpare) {
  board.Add({}, 2);
  EXPECT_FALSE(TezGrid(1, 2, kArea).PlacePieces(board));
  // The refused placement has still moved the two pieces, one to each cell.
  EXPECT_EQ(Distance(board[0].Position(), board[1].Position()), 4);
  EXPECT_TRUE(TezGrid(1, 3, kArea).PlacePieces(board));
}

TEST_F(GridTest, EvenTheFullestBoardIsKeptApart) {
  board.Add({}, 12);
  TezGrid grid(6, 8, kArea);
  for (int round = 0; round < 5; ++round) {
    grid.PlacePiecesApart(board);
    for (const TezGamePiece* a : board) {
      EXPECT_EQ(a->GridPoint()->GamePiece(), a);
      for (const TezGamePiece* b : board) EXPECT_TRUE(a == b || Distance(a->Position(), b->Position()) > 1.9f);
    }
  }
}

// Routes are written as column and row digits. The Manhattan ones name just the start, the turns
// and the end, while the Euclidean one names each cell. Occupied cells 1 and 4 force the detour
// over row 2, but an occupied start or end is allowed.
TEST_F(GridTest, FindsTheseRoutes) {
  struct Case {
    int cols, rows;
    GridCoordinate end;
    std::vector<int> occupied;
    HeuristicType heuristic;
    std::string route;
  };
  using enum HeuristicType;
  const Case cases[] = {
      {3, 3, {2, 2}, {}, Manhattan, "00 20 22 "},
      {5, 1, {4, 0}, {0, 4}, Manhattan, "00 40 "},
      {3, 3, {2, 0}, {1, 4}, Manhattan, "00 02 22 20 "},
      {3, 3, {2, 0}, {1, 4, 7}, Manhattan, ""},
      {3, 3, {0, 0}, {0}, Manhattan, "00 "},
      {4, 4, {3, 3}, {}, Euclidean, "00 10 11 21 22 32 33 "},
  };
  for (const Case& c : cases) {
    TezGrid grid(c.cols, c.rows, kArea);
    for (const int index : c.occupied) grid.GetGridPoint(index)->isOccupied = true;
    // A blocked route is an empty path and still has a value; an end outside the grid has none, as
    // checked below.
    const Cells path = FindPath(grid, {0, 0}, c.end, c.heuristic).value();
    std::string route;
    for (const TezGridPoint* cell : path) route += fmt::format("{}{} ", cell->coordinate.col, cell->coordinate.row);
    EXPECT_EQ(route, c.route);
    for (const int index : c.occupied) EXPECT_TRUE(grid.GetGridPoint(index)->isOccupied);
    EXPECT_FALSE(FindPath(grid, {0, 0}, {9, 9}));
  }
}

}  // namespace
}  // namespace tez
