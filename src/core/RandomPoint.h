#pragma once

#include "platform/scene/Random.h"

namespace tez {

// Where a disc of that radius lies inside the box.
inline float RandomX(const Bounds& box, float radius) { return Random::Range(box.min.x + radius, box.max.x - radius); }
inline float RandomY(const Bounds& box, float radius) { return Random::Range(box.min.y + radius, box.max.y - radius); }
inline Vec2 RandomPoint(const Bounds& box, float radius) { return {RandomX(box, radius), RandomY(box, radius)}; }

}  // namespace tez
