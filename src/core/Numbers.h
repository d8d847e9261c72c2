#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace tez {

// The next round number above the value's magnitude: rounded at the decimal place `index` (0 for the units), or at its
// first digit if it is shorter. TezRound(1200, 2) is 1300.
constexpr int TezRound(int value, int index) {
  const std::int64_t magnitude = value < 0 ? -std::int64_t{value} : value;
  std::int64_t place = 1;
  for (; index > 0 && place * 10 <= magnitude; --index) place *= 10;
  return static_cast<int>(std::min<std::int64_t>((magnitude / place + 1) * place, std::numeric_limits<int>::max()));
}

inline bool AlmostEquals(double a, double b, double precision) { return std::abs(a - b) <= precision; }

}  // namespace tez
