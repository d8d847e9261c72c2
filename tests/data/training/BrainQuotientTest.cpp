/*
 * Checks the steps from a score and level to a quotient, from a quotient to a percentile, and from
 * stored rows to category and overall values.
 */
#include <gtest/gtest.h>

#include "data/database/DBScore.h"
#include "data/training/TezBrainQuotient.h"
#include "support/Sandbox.h"

namespace tez {
namespace {

using namespace std::chrono_literals;
using namespace TezBrainQuotient;
using enum TezCategoryType;
using enum TezGameType;

struct BrainQuotientTest : testing::Test, Sandbox {};

TEST_F(BrainQuotientTest, OneGameEarnsItsScorePartAndALevelBonus) {
  // Score, level, quotient.
  const int cases[][3] = {
      {0, 1, 0},     {0, 2, 0},         {0, 5, 0},        {10, 3, 4},         {99, 15, 219},
      {99, 16, 39},  {499, 16, 79},     {250, 10, 185},   {450, 10, 225},     {1000, 20, 480},
      {600, 30, 84}, {2500, 100, 1960}, {2500, 51, 1670}, {2500, 9999, 1960}, {250, -5, 55},
  };
  // A higher level can lower the result: 99 points give 219 at level 15 but 39 at level 16. Level
  // 9999 earns no more than level 100, both 1960.
  for (const auto& [score, level, bq] : cases) EXPECT_EQ(CalculateBQ(score, level), bq) << score << " at " << level;
}

TEST_F(BrainQuotientTest, PercentilesRiseInSteps) {
  const int cases[][2] = {{-1, 0}, {99, 0}, {100, 10}, {1274, 75}, {1275, 80}, {1549, 95}, {9999, 99}};
  for (const auto& [bq, percentile] : cases) EXPECT_EQ(PercentileForBQ(bq), percentile) << bq;
}

TEST_F(BrainQuotientTest, ACategoryWeighsTheNewestScoreOfEachOfItsGames) {
  EXPECT_EQ(OverallBQ(), 0);
  const DBScore rows[] = {
      {Game019, 10, 250, kStart},                                      // 185, all Awareness
      {Game019, 100, 2500, kStart - 1h}, {Game014, 20, 1000, kStart},  // 480, half Awareness and half Reflex
      {Prototype001, 100, 2500, kStart}, {TezGameType{77}, 100, 2500, kStart},
  };
  DBScore::Insert(rows);
  // Game019 counts with 185 from its newest row, not with its older 2500 points, and weighs twice
  // as much as Game014: 850 / 3 is 283.
  EXPECT_EQ(BQ(Awareness), (2 * 185 + 480) / 3);
  EXPECT_EQ(BQ(Reflex), 480);
  EXPECT_EQ(BQ(Patience), 0);
  EXPECT_EQ(Percentile(Reflex), 25);
  // The sum is divided by all six categories, so the four without a score pull it down to 127.
  EXPECT_EQ(OverallBQ(), (283 + 480) / 6);
  EXPECT_EQ(OverallPercentile(), 10);
}

}  // namespace
}  // namespace tez
