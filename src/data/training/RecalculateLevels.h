#pragma once

namespace tez::RecalculateLevels {

// Asks the player, then runs RunReset.
void Recalculate();
// Rebuilds every game's level from its scores.
void RunReset();

}  // namespace tez::RecalculateLevels
