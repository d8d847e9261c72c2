#pragma once

#include "catalogue/TezCategory.h"

// The player's standing in each category, from the newest score of every game that trains it. It is worked out on first
// use and kept until UpdateBQ.
namespace tez::TezBrainQuotient {

int BQ(TezCategoryType category);
float Percentile(TezCategoryType category);
int OverallBQ();
float OverallPercentile();

void UpdateBQ();

// Of one game, begun at that level.
int CalculateBQ(int score, int difficulty);
float PercentileForBQ(int bq);

}  // namespace tez::TezBrainQuotient
