/*
 * Times with a clock that never goes backwards, reduces samples to a percentile and prints each
 * figure as a line of name, value and unit.
 */
#pragma once

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace tez {

using Instant = std::chrono::steady_clock::time_point;
using Milliseconds = std::chrono::duration<double, std::milli>;

inline Instant Now() { return std::chrono::steady_clock::now(); }
inline double MillisecondsSince(Instant start) { return Milliseconds(Now() - start).count(); }

// By nearest rank, so the result is one of the samples.
inline double Percentile(std::vector<double> samples, int percent) {
  if (samples.empty()) throw std::runtime_error("nothing was measured");
  std::ranges::sort(samples);
  // Rounds the rank up, then counts from 0: for 15 samples and 50 percent, 849 / 100 is 8, so
  // index 7. Percent must be from 1 to 100.
  return samples[(samples.size() * percent + 99) / 100 - 1];
}

inline void Report(std::string_view name, double value, std::string_view unit) {
  // Adding 0.0 turns a negative zero, as from rounding -0.001, into a plain 0.
  fmt::print("{} {} {}\n", name, std::round(value * 100) / 100 + 0.0, unit);
  std::fflush(stdout);
}

}  // namespace tez
