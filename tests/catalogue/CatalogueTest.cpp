/*
 * Pins the game catalogue to known figures, so a change to a record, a category or a weight has to
 * be matched here. Records are looked up by type and by category, and the category weights are
 * checked on their own.
 */
#include <gmock/gmock.h>

#include "catalogue/TezGameData.h"

namespace tez {
namespace {

using enum TezCategoryType;

TEST(CatalogueTest, EveryGameTypeHasItsRecord) {
  std::vector<int> square;
  for (const TezGameType type : EnumEnumerable<TezGameType>()) {
    const TezGameData& game = TezGameDataConst::Get(type);
    EXPECT_EQ(game.type, type);
    if (game.gridSystem.gameBounds.min.y > -4) square.push_back(static_cast<int>(type));
  }
  EXPECT_EQ(TezGameDataConst::All().size(), 65);
  EXPECT_THAT(square, testing::ElementsAre(0, 1, 10, 13, 17, 22, 28, 34, 38));
  // The loop above covers each enumerator, so 52 is a gap in the numbering, and a lookup there
  // throws.
  EXPECT_THROW(TezGameDataConst::Get(TezGameType{52}), std::out_of_range);
}

// The daily pick relies on every category having at least six.
TEST(CatalogueTest, OnlyLiveGamesTrainACategory) {
  std::vector<std::size_t> counts;
  for (const auto category : EnumEnumerable<TezCategoryType>()) {
    counts.push_back(TezGameDataConst::GetGameTypes(category).size());
  }
  // These add up to 101, more than the 65 records, because one game can train several categories.
  EXPECT_THAT(counts, testing::ElementsAre(21, 11, 15, 14, 21, 19));
}

TEST(CatalogueTest, WeightsMustSumToExactlyOne) {
  EXPECT_NO_THROW(TezCategory(0.01f, 0.96f, 0.03f, 0, 0, 0));
  // In decimals these also make 1, but as floats they miss it slightly, and no tolerance is given.
  EXPECT_THROW(TezCategory(0.01f, 0.21f, 0.78f, 0, 0, 0), std::invalid_argument);

  const TezCategory category(0.4f, 0, 0, 0, 0.6f, 0);
  EXPECT_EQ(category.ToString(), R"(["Awareness","Precision"])");
  EXPECT_EQ(category.CategoryValue(Precision), 0.6f);
  EXPECT_EQ(category.CategoryValue(TezCategoryType{-1}), 0);
}

}  // namespace
}  // namespace tez
