#pragma once

#include <optional>
#include <set>
#include <vector>

#include "catalogue/TezGameType.h"
#include "data/models/TezModel.h"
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
  // The live games in the chosen order, favourites first.
  std::vector<TezGameType> GetGameList() const;

  TezUserInfoModel model = TezUserInfoModel::Load();
};

}  // namespace tez
