#pragma once

#include <algorithm>
#include <array>

namespace tez {

// Turns a measured value, mostly seconds, into a grade from 10 (best) to 1.
struct SpeedGrade {
  // Ascending. Below the first earns 10, below the second 9, and so on.
  std::array<double, 9> thresholds;
  // Every threshold is raised by this much for each level of difficulty up to `cap`.
  double perLevel = 0;
  int cap = 25;

  constexpr int For(double value, int difficulty) const {
    const double offset = std::min(difficulty, cap) * perLevel;
    return 1 + static_cast<int>(std::ranges::count_if(thresholds, [&](double t) { return value < t + offset; }));
  }
};

// The thresholds that many games share.
inline constexpr std::array<double, 9> kQuarterSeconds = {0.5, 0.75, 1.0, 1.25, 1.5, 1.75, 2.0, 2.25, 2.5};

}  // namespace tez
