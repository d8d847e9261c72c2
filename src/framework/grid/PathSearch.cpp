/*
 * Finds a route by running two greedy searches towards each other, one from each end. Each
 * Frontier closes its most promising cell in turn and remembers which cell led to it. When one
 * search closes a cell that the other has closed, or reaches the other's origin, the two trails
 * are joined there. FindPath prepares the occupied cells around this and reduces the result to
 * corners.
 */
#include "framework/grid/PathSearch.h"

#include "framework/grid/BinaryHeap.h"

namespace tez {
namespace {

// Orders cells by their estimated distance to a target.
struct NearerTo {
  int Estimate(const TezGridPoint* cell) const {
    const int dx = std::abs(cell->coordinate.col - target.col);
    const int dy = std::abs(cell->coordinate.row - target.row);
    // The squared distance orders cells as the true one would, without a root. The two types can
    // disagree: an offset of (3, 3) gives 18 against 25 for (0, 5) when Euclidean, but 6 against 5
    // when Manhattan.
    return heuristicType == HeuristicType::Euclidean ? dx * dx + dy * dy : dx + dy;
  }
  bool operator()(const TezGridPoint* a, const TezGridPoint* b) const { return Estimate(a) < Estimate(b); }

  GridCoordinate target;
  HeuristicType heuristicType;
};

// One of the two searches.
class Frontier {
 public:
  Frontier(TezGrid& grid, TezGridPoint* origin, NearerTo order) : grid(grid), open(order), nodes(grid.Count()) {
    open.AddUnique(origin);
  }

  bool IsExhausted() const { return open.IsEmpty(); }
  bool HasClosed(const TezGridPoint* cell) const { return nodes[cell->index].closed; }

  TezGridPoint* CloseNearest() {
    TezGridPoint* cell = open.RemoveRoot();
    nodes[cell->index].closed = true;
    return cell;
  }

  void OpenNeighbors(TezGridPoint* cell) {
    for (TezGridPoint* neighbor : grid.Neighbors(*cell)) {
      // A cell keeps the first parent that opened it, as AddUnique refuses one already waiting and
      // closed cells are skipped. The origin is closed before its neighbours open, so it never
      // gets a parent, and Trace ends there.
      if (!HasClosed(neighbor) && open.AddUnique(neighbor)) nodes[neighbor->index].parent = cell;
    }
  }

  // The way from the cell back to this search's origin, without the cell.
  Cells Trace(const TezGridPoint* cell) const {
    Cells way;
    while (TezGridPoint* parent = nodes[cell->index].parent) cell = way.emplace_back(parent);
    return way;
  }

 private:
  struct SearchNode {
    TezGridPoint* parent = nullptr;
    bool closed = false;
  };

  TezGrid& grid;
  BinaryHeap<TezGridPoint*, NearerTo> open;
  std::vector<SearchNode> nodes;
};

Cells Search(TezGrid& grid, TezGridPoint* start, TezGridPoint* end, HeuristicType heuristicType) {
  Frontier forward(grid, start, {end->coordinate, heuristicType});
  Frontier backward(grid, end, {start->coordinate, heuristicType});
  const auto pathThrough = [&](TezGridPoint* meeting) {
    // The forward trail runs from the meeting cell back to the start, so it is reversed. The
    // backward trail already leads towards the end. Neither holds the meeting cell, which is added
    // once between them.
    Cells path = forward.Trace(meeting);
    std::ranges::reverse(path);
    path.push_back(meeting);
    std::ranges::copy(backward.Trace(meeting), std::back_inserter(path));
    return path;
  };

  // Once either side has nothing left to open, no route exists.
  while (!forward.IsExhausted() && !backward.IsExhausted()) {
    TezGridPoint* ahead = forward.CloseNearest();
    TezGridPoint* behind = backward.CloseNearest();
    if (ahead == end) return pathThrough(ahead);
    if (behind == start) return pathThrough(behind);
    forward.OpenNeighbors(ahead);
    backward.OpenNeighbors(behind);
    // Both cells are closed by now, so this also catches the two searches picking the same cell in
    // one round.
    if (backward.HasClosed(ahead)) return pathThrough(ahead);
    if (forward.HasClosed(behind)) return pathThrough(behind);
  }
  return {};
}

}  // namespace

std::optional<Cells> FindPath(TezGrid& grid, GridCoordinate start, GridCoordinate end, HeuristicType heuristicType,
                              const std::optional<Cells>& occupiedPoints) {
  if (occupiedPoints) {
    // This stays in the grid after the call, even when an end turns out to lie outside it.
    grid.Clear();
    for (TezGridPoint* cell : *occupiedPoints) cell->isOccupied = true;
  }
  TezGridPoint* startPoint = grid.GetGridPoint(start);
  TezGridPoint* endPoint = grid.GetGridPoint(end);
  if (!startPoint || !endPoint) return std::nullopt;

  // Neighbors leaves out occupied cells, so an occupied end could not be reached unless it is
  // freed for the search.
  const bool startWasOccupied = std::exchange(startPoint->isOccupied, false);
  const bool endWasOccupied = std::exchange(endPoint->isOccupied, false);
  const Cells path = Search(grid, startPoint, endPoint, heuristicType);
  // Restored in reverse order for the case where both ends are one cell: the second exchange saw
  // it already freed, so the start's value must be written last.
  endPoint->isOccupied = endWasOccupied;
  startPoint->isOccupied = startWasOccupied;
  return SimplifyPath(path);
}

Cells SimplifyPath(const Cells& path) {
  const auto isVertical = [&](std::size_t to) { return path[to - 1]->coordinate.col == path[to]->coordinate.col; };
  Cells corners;
  for (std::size_t i = 0; i < path.size(); ++i) {
    // A cell stays if the direction changes there: (0,0), (1,0), (2,0), (2,1) becomes (0,0),
    // (2,0), (2,1). The tests for the first and last cell come first because isVertical would read
    // outside the path for them.
    if (i == 0 || i + 1 == path.size() || isVertical(i) != isVertical(i + 1)) corners.push_back(path[i]);
  }
  return corners;
}

}  // namespace tez
