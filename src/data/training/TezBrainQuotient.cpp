/*
 * Rates games, categories and the player as a whole with a BQ number, and turns that number into a
 * percentile. One game earns points for its score plus a bonus for its level; a category averages
 * its games by how strongly they train it, and the overall value is the plain mean of the
 * categories. The category values are cached together, so new scores show only after UpdateBQ.
 */
#include "data/training/TezBrainQuotient.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <numeric>

#include "catalogue/TezGameData.h"
#include "core/CustomDebug.h"
#include "core/Numbers.h"
#include "data/database/DBScore.h"
#include "platform/scene/Global.h"

namespace tez::TezBrainQuotient {
namespace {

constexpr int kHighestLevel = 100;

// clang-format off
constexpr std::array kDifficultyBQ = {
       0,    0,   10,   20,   30,   50,   70,   90,  110,  130,  // levels 0-9
     150,  180,  210,  240,  270,  300,  340,  380,  420,  460,  // levels 10-19
     500,  550,  650,  750,  850,  900,  930,  960,  990, 1110,  // levels 20-29
    1130, 1150, 1170, 1190, 1210, 1230, 1250, 1270, 1290, 1310,  // levels 30-39
    1330, 1350, 1370, 1410, 1430, 1450, 1470, 1510, 1530, 1550,  // levels 40-49
};
// clang-format on

int LevelBonus(int level) { return level < 50 ? kDifficultyBQ[level] : 1570 + 5 * (level - 50); }

struct PercentileStep {
  int fromBQ;
  float percentile;
};

// Must stay in ascending order of fromBQ, because PercentileForBQ runs a binary search on it.
constexpr PercentileStep kBQPercentile[] = {
    {100, 10},  {200, 15},  {300, 20},  {400, 25},  {500, 30},  {600, 35},  {700, 40},
    {800, 45},  {900, 50},  {1000, 55}, {1050, 60}, {1100, 65}, {1150, 70}, {1200, 75},
    {1275, 80}, {1350, 85}, {1425, 90}, {1500, 95}, {1550, 99},
};

// Each further point counts for less: 0.4, then 0.1, then 0.04. The pieces meet without a jump, as
// 99 gives 39.6 and 100 gives 40, while 499 gives 79.9 and 500 gives 80.
float ScorePart(int score) {
  const auto points = static_cast<float>(score);
  if (score <= 99) return points / 10 * 4;
  if (score <= 499) return points / 10 + 30;
  return points / 25 + 60;
}

int CalculateCategoryBQ(TezCategoryType category) {
  float sum = 0;
  float totalWeight = 0;
  for (const DBScore& row : DBScore::Select(1, TezGameDataConst::GetGameTypes(category))) {
    // The division only scales the weights and cancels out below. Weights 0.5 and 0.2 become 5 and
    // 2, so games rated 300 and 440 give (1500 + 880) / 7 = 340.
    const float weight = TezGameDataConst::Get(row.gameTypeId).category.CategoryValue(category) / 0.1f;
    sum += weight * static_cast<float>(CalculateBQ(row.score, row.difficulty));
    totalWeight += weight;
  }
  // Without scores the total weight is 0, and so is the category.
  return AlmostEquals(totalWeight, 0, 1e-8) ? 0 : static_cast<int>(sum / totalWeight);
}

struct Standing {
  std::optional<std::array<int, kCategoryCount>> categoryBQ;
};

const std::array<int, kCategoryCount>& CategoryBQ() {
  auto& cached = Global<Standing>().categoryBQ;
  // The array counts as cached before it is filled, so CalculateCategoryBQ must not call BQ or
  // CategoryBQ.
  if (!cached) std::ranges::transform(EnumEnumerable<TezCategoryType>(), cached.emplace().begin(), CalculateCategoryBQ);
  return *cached;
}

}  // namespace

// A value outside the enum has no name and gives 0 instead of an index beyond the array.
int BQ(TezCategoryType category) { return EnumName(category).empty() ? 0 : CategoryBQ()[static_cast<int>(category)]; }

float Percentile(TezCategoryType category) { return PercentileForBQ(BQ(category)); }

int OverallBQ() {
  return static_cast<int>(std::accumulate(CategoryBQ().begin(), CategoryBQ().end(), 0.f) / kCategoryCount);
}

float OverallPercentile() { return PercentileForBQ(OverallBQ()); }

void UpdateBQ() {
  // Has to come before the loop, whose first call of BQ then fills the cache anew.
  Global<Standing>().categoryBQ.reset();
  std::vector<std::string> entries;
  for (const auto& [category, name] : EnumTraits<TezCategoryType>::members) {
    entries.push_back(fmt::format("[{}, {}]", name, BQ(category)));
  }
  CustomDebug::Log("calculating BQ values: {}", fmt::format("{}", fmt::join(entries, ",")));
}

int CalculateBQ(int score, int difficulty) {
  // Keeps the level within what LevelBonus can look up.
  const int level = std::clamp(difficulty, 0, kHighestLevel);
  const float earned = ScorePart(score);
  // From level 16 on, a score below 1000 earns less than 100 and gets no bonus at all.
  if (level >= 16 && earned < 100) return static_cast<int>(earned);

  // A score that is weak for its level gets the bonus of up to four levels lower.
  int drop = std::min(level, 4);
  // The bar rises as the drop shrinks. Level 10 has a bonus of 150, so its bars are 30, 37, 50 and
  // 75 for drops of 4 to 1. A score of 200 earns 50, clears the first three and stops at a drop of
  // 1, which gives 50 + 130 = 180.
  const auto weakBelow = [&] { return LevelBonus(level) / (drop + 1); };
  while (drop > 0 && earned >= static_cast<float>(weakBelow())) --drop;
  return static_cast<int>(earned + static_cast<float>(LevelBonus(level - drop)));
}

float PercentileForBQ(int bq) {
  // Finds the first step above bq, so the one before it applies: 1060 stops at 1100 and gives 60.
  // Below 100 there is no earlier step, and the result is 0.
  const auto* above = std::ranges::upper_bound(kBQPercentile, bq, {}, &PercentileStep::fromBQ);
  return above == std::begin(kBQPercentile) ? 0 : std::prev(above)->percentile;
}

}  // namespace tez::TezBrainQuotient
