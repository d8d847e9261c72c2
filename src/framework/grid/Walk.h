#pragma once

#include "framework/grid/TezGrid.h"
#include "platform/scene/Tween.h"

namespace tez {

// At this size a walker leaves the piece that it stands on in sight.
inline constexpr float kWalkerScale = 0.72f;

// Adds to the timeline a walk at even pace between two pieces that stand on the grid, around its occupied cells.
void AppendWalk(const Tween& timeline, TezGamePiece& walker, TezGrid& grid, const TezGamePiece& from,
                const TezGamePiece& to, float secondsPerCell);

}  // namespace tez
