/*
 * Measures a list of scores as bars and a trend line, and turns these into draw items. The
 * constructor sets the scale first, then the bars, and last the line, which is fitted to the
 * finished bars. Picture reads those results and changes nothing.
 */
#include "shell/statistics/TezGraphController.h"

#include <algorithm>

#include "catalogue/TezCategory.h"
#include "core/Numbers.h"
#include "shell/statistics/GraphTrendLine.h"

namespace tez {

TezGraphController::TezGraphController(std::span<const int> scores, const TezGraphLayout& layout)
    : plot(Bounds::Around({}, {layout.graphWidth, layout.graphHeight})) {
  // Without scores there is no maximum, bar or line, and the scale's top stays 0.
  if (scores.empty()) return;
  maxScore = std::ranges::max(scores);
  top = TezRound(*maxScore, 4);

  // The extra column keeps the outer bars off the edges. With a width of 4.4 and up to 10 scores a
  // column is 4.4 / 11 = 0.4, so the newest bar is centred at 2.2 - 0.4 = 1.8.
  const float column = layout.graphWidth / static_cast<float>(std::max<int>(std::ssize(scores), layout.minColumns) + 1);
  barWidth = column * layout.barWidthPercent;
  for (const int score : scores) {
    bars.push_back({.x = plot.max.x - column * static_cast<float>(bars.size() + 1),
                    .height = layout.graphHeight * static_cast<float>(std::max(score, 0)) / static_cast<float>(top),
                    .isHighScore = score == maxScore});
  }
  if (bars.size() >= 2) trendLine = FitTrendLine();
}

std::array<Vec2, 2> TezGraphController::FitTrendLine() const {
  std::vector<Vec2> tops;
  for (const Bar& bar : bars) tops.push_back({bar.x, bar.height});
  const GraphTrendLine line(tops);
  // An end above or below the plot moves along the line to the border: if line.Y(x) is 2 in a plot
  // 1.7 high, the end lies at line.X(1.7). Bar heights count from the plot's lower edge, hence the
  // added min.y.
  const auto endNear = [&](float x) {
    const float height = std::clamp(line.Y(x), 0.f, plot.Size().y);
    return Vec2{height == line.Y(x) ? x : line.X(height), plot.min.y + height};
  };
  return {endNear(plot.min.x), endNear(plot.max.x)};
}

DrawList TezGraphController::Picture() const {
  using enum TezCategoryType;
  DrawList picture;
  for (const Bar& bar : bars) {
    picture.push_back({.kind = DrawItem::Kind::Box,
                       .position = {bar.x, plot.min.y + bar.height / 2},
                       .size = {barWidth, bar.height},
                       .color = TezCategoryDataConst::Color(bar.isHighScore ? Reasoning : Precision),
                       .cornerRadius = barWidth / 4});
  }
  if (trendLine) {
    const auto [from, to] = *trendLine;
    picture.push_back(DrawItem::Line(from, to, 0.04f, TezCategoryDataConst::Color(Reflex)));
  }
  return picture;
}

}  // namespace tez
