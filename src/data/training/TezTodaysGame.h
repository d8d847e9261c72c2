#pragma once

#include <optional>

#include "catalogue/TezCategory.h"
#include "data/database/DBScore.h"

namespace tez {

// One of the six games of a day's training.
struct TezTodaysGame {
  TezGameType gameType = TezGameType::Template;
  TezCategoryType categoryType = TezCategoryType::Awareness;
  // None until it has been played.
  std::optional<DBScore> score;

  static void Members(auto& self, auto&& member) {
    member("gameType", self.gameType);
    member("categoryType", self.categoryType);
    member("score", self.score);
  }
};

}  // namespace tez
