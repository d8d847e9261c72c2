/*
 * Checks the bars and trend line that TezGraphController works out from scores given newest first.
 * Positions are measured from the plot's centre, but bar heights from its floor.
 */
#include <gmock/gmock.h>

#include "shell/statistics/TezGraphController.h"

namespace tez {
namespace {

using testing::ElementsAre;

// On a plot of 8 by 4.
TezGraphController GraphOf(const std::vector<int>& scores, int minColumns) {
  return {scores, {.graphWidth = 8, .graphHeight = 4, .minColumns = minColumns, .barWidthPercent = 0.5f}};
}

MATCHER_P3(IsBar, x, height, isHighScore, "") {
  return Distance({arg.x, arg.height}, Vec2(x, height)) < 1e-4 && arg.isHighScore == isHighScore;
}
MATCHER_P2(IsAt, x, y, "") { return Distance(arg, Vec2(x, y)) < 1e-4; }

TEST(GraphTest, TheNewestScoreStandsAtTheRightUnderARoundTop) {
  // Columns stand 8 / (3 + 1) = 2 apart, and under a top of 400 the score 100 is 100 / 400 * 4 = 1
  // high.
  const auto three = GraphOf({100, 300, 200}, 3);
  EXPECT_EQ(three.top, 400);
  EXPECT_EQ(three.barWidth, 1);
  EXPECT_THAT(three.bars, ElementsAre(IsBar(2, 1, false), IsBar(0, 3, true), IsBar(-2, 2, false)));
  EXPECT_THAT(three.trendLine.value(), ElementsAre(IsAt(-4, 1), IsAt(4, -1)));

  const auto one = GraphOf({5}, 10);
  EXPECT_THAT(one.bars, ElementsAre(IsBar(4 - 8.f / 11, 4 * 5.f / 6, true)));
  EXPECT_FALSE(one.trendLine);
}

TEST(GraphTest, ASteepTrendEndsWhereItLeavesThePlot) {
  // The bars (2, 3) and (0, 1) give a slope of 1. From the centre that is y = x - 1, which meets
  // the floor at x = -1 and the ceiling at x = 3.
  EXPECT_THAT(GraphOf({300, 100}, 3).trendLine.value(), ElementsAre(IsAt(-1, -2), IsAt(3, 2)));
}

TEST(GraphTest, EqualScoresAreAllTheBestAndHaveALevelTrend) {
  const auto tied = GraphOf({300, 300}, 3);
  EXPECT_THAT(tied.bars, ElementsAre(IsBar(2, 3, true), IsBar(0, 3, true)));
  EXPECT_THAT(tied.trendLine.value(), ElementsAre(IsAt(-4, 1), IsAt(4, 1)));
  // With nothing but zeros the line still has to be finite, and it lies on the floor at -2.
  EXPECT_THAT(GraphOf({0, 0}, 10).trendLine.value(), ElementsAre(IsAt(-4, -2), IsAt(4, -2)));
}

}  // namespace
}  // namespace tez
