/*
 * Maps the raw 64-bit draws of one shared generator to integers, floats and points.
 */
#include "platform/scene/Random.h"

#include <algorithm>
#include <random>

#include "platform/scene/Engine.h"

namespace tez::Random {
namespace {

// The standard distributions differ between libraries, so draws are mapped here to keep seeds portable.
std::uint64_t Next() { return Global<std::mt19937_64>()(); }

}  // namespace

void Seed(std::uint64_t seed) { Global<std::mt19937_64>().seed(seed); }

int Range(int from, int to) {
  // In 64 bits the difference of two ints cannot overflow.
  const std::int64_t span = std::int64_t{to} - from;
  // Drawn even for an empty range, so the later sequence does not depend on the bounds.
  const std::uint64_t draw = Next();
  if (span == 0) return from;
  // From 5 to 2 the span is -3 and steps is 0 to 2, giving 5, 4 or 3.
  const auto steps = static_cast<std::int64_t>(draw % static_cast<std::uint64_t>(std::abs(span)));
  return static_cast<int>(span > 0 ? from + steps : from - steps);
}

float Range(float from, float to) {
  return std::clamp(from + (to - from) * Value(), std::min(from, to), std::max(from, to));
}

float Value() {
  constexpr std::uint64_t kMantissa = (1 << 24) - 1;
  return static_cast<float>(Next() & kMantissa) / kMantissa;
}

Vec2 InsideUnitCircle() {
  // The square root spreads points evenly over the area; without it they would crowd at the
  // centre.
  const float radius = std::sqrt(Value());
  return Vec2{radius, 0}.Rotated(Range(0.f, 360.f));
}

}  // namespace tez::Random
