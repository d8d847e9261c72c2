#pragma once

#include <optional>

#include "framework/grid/TezGrid.h"

namespace tez {

enum class HeuristicType { Manhattan, Euclidean };

// A route between side neighbours and around occupied cells, reduced to its start, its corners and its end. It is empty
// when there is no route, and absent when an end lies outside the grid. The ends themselves may be occupied.
//
// The search is greedy and runs from both ends at once, so the route is not always a shortest one. Given
// `occupiedPoints`, they become the grid's only occupied cells first.
std::optional<Cells> FindPath(TezGrid& grid, GridCoordinate start, GridCoordinate end,
                              HeuristicType heuristicType = HeuristicType::Manhattan,
                              const std::optional<Cells>& occupiedPoints = std::nullopt);

// Drops the cells that lie on a straight run.
Cells SimplifyPath(const Cells& path);

}  // namespace tez
