#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "platform/scene/Drawable.h"

namespace tez {

struct TezGraphLayout {
  float graphWidth = 4.4f;
  float graphHeight = 1.7f;
  // A game with fewer scores leaves the left columns empty.
  int minColumns = 10;
  // The share of its column that a bar fills.
  float barWidthPercent = 0.7f;
};

// One game's scores as bars, the newest at the right, with their trend. The plot is centred on the origin.
class TezGraphController {
 public:
  struct Bar {
    float x;
    float height;
    bool isHighScore;
  };

  // The scores come newest first.
  TezGraphController(std::span<const int> scores, const TezGraphLayout& layout);

  DrawList Picture() const;

  Bounds plot;
  std::optional<int> maxScore;
  // The round number at the top of the scale.
  int top = 0;
  float barWidth = 0;
  std::vector<Bar> bars;
  // From left to right, and never outside the plot. It takes two scores.
  std::optional<std::array<Vec2, 2>> trendLine;

 private:
  std::array<Vec2, 2> FitTrendLine() const;
};

}  // namespace tez
