#pragma once

#include "core/Shuffle.h"

// For streams of groups that end with the group that has a wanted count. `Level` has `minObjects` and `maxObjects`.
namespace tez {

template <class Level>
int DrawCountNeeded(const Level& level) {
  return Random::Range(level.minObjects - 2, (level.minObjects + level.maxObjects) / 2);
}

// Always above the wanted count.
template <class Level>
int DrawGroupSize(const Level& level, int countNeeded) {
  const int size = Random::Range(level.minObjects, level.maxObjects);
  return size > countNeeded ? size : countNeeded + Random::Range(2, 5);
}

// One or two away from the wanted count.
inline int DrawNearMiss(int countNeeded) { return countNeeded + (RandomBoolean() ? 1 : -1) * Random::Range(1, 3); }

}  // namespace tez
