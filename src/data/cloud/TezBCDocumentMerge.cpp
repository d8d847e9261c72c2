#include "data/cloud/TezBCDocumentMerge.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>

#include "core/Json.h"

namespace tez {
namespace {

// The value of the side that changed it, or `both` of the two where each did.
template <class T, class Both>
T Pick(const T& agreed, const T& local, const T& account, Both both) {
  if (local == agreed) return account;
  if (account == agreed || local == account) return local;
  return both(local, account);
}

// What each side added to the count.
int Count(int agreed, int local, int account) { return std::max(0, local + account - agreed); }

template <class Key, class Value>
std::optional<Value> Find(const std::map<Key, Value>& map, Key key) {
  const auto found = map.find(key);
  return found == map.end() ? std::nullopt : std::optional(found->second);
}

template <class Key>
std::set<Key> KeysOf(const auto&... maps) {
  std::set<Key> keys;
  (std::ranges::transform(maps, std::inserter(keys, keys.end()), [](const auto& entry) { return entry.first; }), ...);
  return keys;
}

// Ties go to the account, so that every device ends up with the same.
template <class Document>
auto Newer(const Document& local, const Document& account) {
  const bool localIsNewer = local.updatedAt > account.updatedAt;
  return [localIsNewer](const auto& localValue, const auto& accountValue) {
    return localIsNewer ? localValue : accountValue;
  };
}

std::map<TezGameType, int> MergeLevels(const std::map<TezGameType, int>& agreed,
                                       const std::map<TezGameType, int>& local,
                                       const std::map<TezGameType, int>& account) {
  std::map<TezGameType, int> levels;
  for (const TezGameType game : KeysOf<TezGameType>(agreed, local, account)) {
    const auto higher = [](std::optional<int> a, std::optional<int> b) { return std::max(a, b); };
    if (const auto level = Pick(Find(agreed, game), Find(local, game), Find(account, game), higher)) {
      levels[game] = *level;
    }
  }
  return levels;
}

std::set<TezGameType> MergeFavourites(const std::set<TezGameType>& agreed, const std::set<TezGameType>& local,
                                      const std::set<TezGameType>& account) {
  std::set<TezGameType> games = agreed;
  games.insert(local.begin(), local.end());
  games.insert(account.begin(), account.end());
  std::erase_if(games, [&](TezGameType game) {
    return !Pick(agreed.contains(game), local.contains(game), account.contains(game), [](bool a, bool) { return a; });
  });
  return games;
}

// The games of the day and how far the player got with them.
struct TodaysTraining {
  explicit TodaysTraining(const TezTrainingDataModel& document)
      : generatedAt(document.generatedAt), state(document.state), todaysGames(document.todaysGames) {}

  bool operator==(const TodaysTraining& other) const {
    return generatedAt == other.generatedAt && state == other.state &&
           SerializeObject(todaysGames) == SerializeObject(other.todaysGames);
  }

  std::optional<UtcTime> generatedAt;
  TezTrainingState state;
  std::vector<TezTodaysGame> todaysGames;
};

}  // namespace

TezTrainingDataModel MergeDocuments(const TezTrainingDataModel& agreed, const TezTrainingDataModel& local,
                                    const TezTrainingDataModel& account) {
  const auto newer = Newer(local, account);
  TezTrainingDataModel merged = account;
  const TodaysTraining day = Pick(TodaysTraining(agreed), TodaysTraining(local), TodaysTraining(account), newer);
  merged.generatedAt = day.generatedAt;
  merged.state = day.state;
  merged.todaysGames = day.todaysGames;
  merged.difficultyData = MergeLevels(agreed.difficultyData, local.difficultyData, account.difficultyData);
  merged.dailyTrainingStatus =
      Pick(agreed.dailyTrainingStatus, local.dailyTrainingStatus, account.dailyTrainingStatus, newer);
  merged.streakDayCount = Pick(agreed.streakDayCount, local.streakDayCount, account.streakDayCount, newer);
  merged.updatedAt = std::max(local.updatedAt, account.updatedAt);
  return merged;
}

TezUserInfoModel MergeDocuments(const TezUserInfoModel& agreed, const TezUserInfoModel& local,
                                const TezUserInfoModel& account) {
  const auto newer = Newer(local, account);
  const auto sorting = [](const TezUserInfoModel& document) {
    return std::pair(document.gameSortingType, document.gameSortingOption);
  };
  TezUserInfoModel merged = account;
  merged.age = Pick(agreed.age, local.age, account.age, newer);
  merged.totalDaysTrained = Count(agreed.totalDaysTrained, local.totalDaysTrained, account.totalDaysTrained);
  merged.totalTrainingGamesPlayed =
      Count(agreed.totalTrainingGamesPlayed, local.totalTrainingGamesPlayed, account.totalTrainingGamesPlayed);
  merged.totalIndividualGamesPlayed =
      Count(agreed.totalIndividualGamesPlayed, local.totalIndividualGamesPlayed, account.totalIndividualGamesPlayed);
  std::tie(merged.gameSortingType, merged.gameSortingOption) =
      Pick(sorting(agreed), sorting(local), sorting(account), newer);
  merged.favoriteGames = MergeFavourites(agreed.favoriteGames, local.favoriteGames, account.favoriteGames);
  merged.DBTrainingMigratedAt =
      Pick(agreed.DBTrainingMigratedAt, local.DBTrainingMigratedAt, account.DBTrainingMigratedAt, newer);
  merged.updatedAt = std::max(local.updatedAt, account.updatedAt);
  return merged;
}

}  // namespace tez
