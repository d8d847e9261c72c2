#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "catalogue/TezGameType.h"
#include "data/models/TezDevice.h"
#include "data/models/TezModel.h"
#include "platform/device/Calendar.h"
#include "platform/scene/Clock.h"

namespace tez {

enum class TezGameSortingType { Default, Name, Difficulty };
enum class TezGameSortingOption { Ascending, Desending };

template <>
struct EnumTraits<TezGameSortingType> {
  using enum TezGameSortingType;
  static constexpr std::string_view name = "TezGameSortingType";
  static constexpr EnumMember<TezGameSortingType> members[] = {
      {Default, "Default"}, {Name, "Name"}, {Difficulty, "Difficulty"}};
};

template <>
struct EnumTraits<TezGameSortingOption> {
  using enum TezGameSortingOption;
  static constexpr std::string_view name = "TezGameSortingOption";
  static constexpr EnumMember<TezGameSortingOption> members[] = {{Ascending, "Ascending"}, {Desending, "Desending"}};
};

// The games that one device counted. Only that device raises its own, so a merge takes the higher of each and counts
// every game once, whichever copies meet and in whatever order.
struct TezDeviceCounts {
  std::string device;
  int trainingGames = 0;
  int individualGames = 0;

  bool operator==(const TezDeviceCounts&) const = default;

  static void Members(auto& self, auto&& member) {
    member("device", self.device);
    member("trainingGames", self.trainingGames);
    member("individualGames", self.individualGames);
  }
};

// When the player last changed each value that a merge takes from one side, so that the change made last wins.
struct TezProfileChanges {
  std::optional<UtcTime> sorting;
  std::optional<UtcTime> age;
  std::optional<UtcTime> DBTrainingMigratedAt;

  bool operator==(const TezProfileChanges&) const = default;

  static void Members(auto& self, auto&& member) {
    member("sorting", self.sorting, TezDateTimeConverter{});
    member("age", self.age, TezDateTimeConverter{});
    member("DBTrainingMigratedAt", self.DBTrainingMigratedAt, TezDateTimeConverter{});
  }
};

// The player's profile.
struct TezUserInfoModel : TezModel<TezUserInfoModel> {
  static constexpr std::string_view kModelKey = "kTezUserInfoModel";

  // Goes with every change. A sync goes by it only where both devices changed a value, or where it knows no version
  // on which both agreed.
  void Updated() { updatedAt = UtcNow(); }

  int age = 99;
  int totalDaysTrained = 0;
  int totalTrainingGamesPlayed = 0;
  int totalIndividualGamesPlayed = 0;
  TezGameSortingType gameSortingType = TezGameSortingType::Default;
  TezGameSortingOption gameSortingOption = TezGameSortingOption::Ascending;
  std::set<TezGameType> favoriteGames;
  std::optional<UtcTime> updatedAt;
  std::optional<UtcTime> DBTrainingMigratedAt;
  // The counts above are what older versions added up, plus what these hold: the local dates (days since 1970) on
  // which the training was finished, and what each device counted. Null in a document written by a version that kept
  // none of them.
  std::optional<std::set<int>> trainedDays;
  std::optional<std::vector<TezDeviceCounts>> countedOn;
  TezProfileChanges changedAt;
  // Which versions of this document each device has sent to the account.
  TezSends sentBy;

  static void Members(auto& self, auto&& member) {
    member("age", self.age);
    member("totalDaysTrained", self.totalDaysTrained);
    member("totalTrainingGamesPlayed", self.totalTrainingGamesPlayed);
    member("totalIndividualGamesPlayed", self.totalIndividualGamesPlayed);
    member("gameSortingType", self.gameSortingType);
    member("gameSortingOption", self.gameSortingOption);
    member("favoriteGames", self.favoriteGames);
    member("updatedAt", self.updatedAt, TezDateTimeConverter{});
    member("DBTrainingMigratedAt", self.DBTrainingMigratedAt);
    member("trainedDays", self.trainedDays);
    member("countedOn", self.countedOn);
    member("changedAt", self.changedAt);
    member("sentBy", self.sentBy, NullWhenEmpty{});
  }
};

class TezUserInfo {
 public:
  static TezUserInfo& Instance();

  void Save() { model.Save(); }
  // Saves the given profile in place of this one. With none, deletes the stored profile and starts a fresh one.
  void ResetModel(std::optional<TezUserInfoModel> newModel);

  void AddFavoriteGame(TezGameType gameType);
  void RemoveFavoriteGame(TezGameType gameType);
  bool IsFavoriteGame(TezGameType gameType) const { return model.favoriteGames.contains(gameType); }

  // Default, Difficulty up and down, Name up and down, and round again.
  void NextSorting();
  // Counts a finished game on this device.
  void CountGame(bool isTraining);
  // Counts a day on which the training was finished, once however many devices finish it.
  void CountTrainingDay(LocalDate date);
  // The live games in the chosen order, favourites first.
  std::vector<TezGameType> GetGameList() const;

  TezUserInfoModel model = TezUserInfoModel::Load();
};

}  // namespace tez
