/*
 * Fits a straight line to points from four sums over them.
 */
#include "shell/statistics/GraphTrendLine.h"

namespace tez {

GraphTrendLine::GraphTrendLine(std::span<const Vec2> points) {
  const auto sum = [&](auto term) {
    double total = 0;
    for (const Vec2 point : points) total += term(point);
    return static_cast<float>(total);
  };
  const auto n = static_cast<float>(points.size());
  const float sx = sum([](Vec2 p) { return p.x; });
  const float sy = sum([](Vec2 p) { return p.y; });
  const float sxy = sum([](Vec2 p) { return p.x * p.y; });
  const float sxx = sum([](Vec2 p) { return p.x * p.x; });
  // The points (0, 1) and (2, 5) give m = (2 * 10 - 2 * 6) / (2 * 4 - 2 * 2) = 2 and then b = (6 -
  // 2 * 2) / 2 = 1.
  m = (n * sxy - sx * sy) / (n * sxx - sx * sx);
  b = (sy - sx * m) / n;
}

}  // namespace tez
