#pragma once

#include <map>
#include <optional>
#include <vector>

#include "data/models/TezDevice.h"
#include "data/models/TezModel.h"
#include "data/training/TezTodaysGame.h"
#include "data/training/TezTrainingState.h"

namespace tez {

// When the player last changed each value that a merge takes from one side, so that the change made last wins.
struct TezTrainingChanges {
  // The games of the day, their state and when they were picked, as one.
  std::optional<UtcTime> todaysTraining;

  bool operator==(const TezTrainingChanges&) const = default;

  static void Members(auto& self, auto&& member) {
    member("todaysTraining", self.todaysTraining, TezDateTimeConverter{});
  }
};

// Today's training and the level of every game.
struct TezTrainingDataModel : TezModel<TezTrainingDataModel> {
  static constexpr std::string_view kModelKey = "kTezTrainingDataModel";

  // The entry to be played next, or the sixth when all are done. Null until a day's games have been picked.
  TezTodaysGame* TodaysGame();
  // Goes with every change that the player made. A sync goes by it only where both devices changed a value, or where
  // it knows no version on which both agreed.
  void Updated() { updatedAt = UtcNow(); }
  // The same, for a change of today's training.
  void TodayUpdated() {
    Updated();
    changedAt.todaysTraining = updatedAt;
  }
  // Drops a day that cannot be played, such as one with a game that this version lacks. The levels stay.
  void PostLoad();

  std::optional<UtcTime> generatedAt;
  std::optional<UtcTime> updatedAt;
  TezTrainingState state = TezTrainingState::Game1;
  // Six, in the order of play, or none.
  std::vector<TezTodaysGame> todaysGames;
  std::map<TezGameType, int> difficultyData;

  // What old versions kept in place of DBTraining rows.
  std::vector<bool> dailyTrainingStatus = std::vector<bool>(7);
  int streakDayCount = 0;
  TezTrainingChanges changedAt;
  // Which versions of this document each device has sent to the account.
  TezSends sentBy;

  static void Members(auto& self, auto&& member) {
    member("generatedAt", self.generatedAt, TezDateTimeConverter{});
    member("updatedAt", self.updatedAt, TezDateTimeConverter{});
    member("state", self.state);
    member("todaysGames", self.todaysGames, NullWhenEmpty{});
    member("dailyTrainingStatus", self.dailyTrainingStatus);
    member("difficultyData", self.difficultyData);
    member("streakDayCount", self.streakDayCount);
    member("changedAt", self.changedAt);
    member("sentBy", self.sentBy, NullWhenEmpty{});
  }
};

}  // namespace tez
