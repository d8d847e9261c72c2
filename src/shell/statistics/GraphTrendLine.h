#pragma once

#include <span>

#include "platform/scene/Geometry.h"

namespace tez {

// The least-squares line y = m x + b.
struct GraphTrendLine {
  // At least two of the points must differ in x.
  explicit GraphTrendLine(std::span<const Vec2> points);

  float Y(float x) const { return m * x + b; }
  float X(float y) const { return (y - b) / m; }

  float m;
  float b;
};

}  // namespace tez
