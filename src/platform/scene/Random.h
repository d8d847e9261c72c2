#pragma once

#include <cstdint>

#include "platform/scene/Geometry.h"

// The engine's one generator: a seed reproduces every draw.
namespace tez::Random {

void Seed(std::uint64_t seed);

// From `from` up to, not including, `to`. An empty range yields `from`; a reversed one draws from `from` down to, not
// including, `to`.
int Range(int from, int to);
// Between the bounds, both included, in either order.
float Range(float from, float to);
// From 0 to 1, both included.
float Value();
Vec2 InsideUnitCircle();

}  // namespace tez::Random
