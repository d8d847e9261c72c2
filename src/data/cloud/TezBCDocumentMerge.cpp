#include "data/cloud/TezBCDocumentMerge.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <set>

#include "core/Json.h"
#include "platform/device/Calendar.h"

namespace tez {
namespace {

// The value of the side that changed it, or `both` of the two where each did.
template <class T, class Both>
T Pick(const T& agreed, const T& local, const T& account, Both both) {
  if (local == agreed) return account;
  if (account == agreed || local == account) return local;
  return both(local, account);
}

// A count as a document holds it. Sums are taken wide, since the account's values may be anything.
int Clamped(std::int64_t count) {
  return static_cast<int>(std::clamp<std::int64_t>(count, 0, std::numeric_limits<int>::max()));
}

// What each side added to the count.
std::int64_t Count(std::int64_t agreed, std::int64_t local, std::int64_t account) { return local + account - agreed; }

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

// A value that one side's document gives whole, with when the player changed it there.
template <class T>
struct Stamped {
  T value;
  std::optional<UtcTime> changedAt;
};

// A side changed a value that it set to another, or, where it keeps the time of its changes, that it changed again,
// if only back to what it was: the player's last change wins even when it restores an earlier value.
template <class T>
bool Changed(const Stamped<T>& agreed, const Stamped<T>& side) {
  return !(side.value == agreed.value) || (side.changedAt && side.changedAt != agreed.changedAt);
}

// The value of the side that changed it. Where both did, the one that `first` prefers, if it prefers one, or else the
// one changed last: by the times of the changes, or, for a side that kept none because an older version wrote it, by
// when its document changed. Ties go to the account.
template <class T, class Document, class First>
Stamped<T> Last(const Stamped<T>& agreed, const Stamped<T>& local, const Stamped<T>& account,
                const Document& localDocument, const Document& accountDocument, First first) {
  if (!Changed(agreed, local)) return account;
  if (!Changed(agreed, account)) return local;
  if (local.value == account.value) return {local.value, std::max(local.changedAt, account.changedAt)};
  if (const std::optional<bool> localFirst = first(local.value, account.value)) return *localFirst ? local : account;
  const auto localAt = local.changedAt ? local.changedAt : localDocument.updatedAt;
  const auto accountAt = account.changedAt ? account.changedAt : accountDocument.updatedAt;
  return localAt > accountAt ? local : account;
}

template <class T, class Document>
Stamped<T> Last(const Stamped<T>& agreed, const Stamped<T>& local, const Stamped<T>& account,
                const Document& localDocument, const Document& accountDocument) {
  return Last(agreed, local, account, localDocument, accountDocument,
              [](const T&, const T&) { return std::optional<bool>(); });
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

Stamped<TodaysTraining> TodayOf(const TezTrainingDataModel& document) {
  return {TodaysTraining(document), document.changedAt.todaysTraining};
}

void SetToday(TezTrainingDataModel& document, const Stamped<TodaysTraining>& today) {
  document.generatedAt = today.value.generatedAt;
  document.state = today.value.state;
  document.todaysGames = today.value.todaysGames;
  document.changedAt.todaysTraining = today.changedAt;
}

// Of two trainings, the one that is ahead wins, whatever the clocks of the changes say. Of two of the same local day
// it is the one that went further: a training's state only moves forward, so the other had not yet seen the games
// played, or the day finished. So a finished training beats one begun, and one begun an untouched pick. Of two days,
// one with games played beats an untouched pick, which is what a device made at midnight, or at another's midnight,
// before it had seen them; and otherwise the later day's wins, which the day check would put in place of the other.
// True when the first is ahead.
std::optional<bool> AheadBeatsBehind(const TodaysTraining& a, const TodaysTraining& b) {
  if (!a.generatedAt || !b.generatedAt) return std::nullopt;
  const LocalDate aDay = Calendar::DateOf(*a.generatedAt), bDay = Calendar::DateOf(*b.generatedAt);
  if (aDay == bDay) return a.state == b.state ? std::nullopt : std::optional(a.state > b.state);
  const bool aPlayed = a.state != TezTrainingState::Game1, bPlayed = b.state != TezTrainingState::Game1;
  return aPlayed == bPlayed ? aDay > bDay : aPlayed;
}

// Whether `a` is behind `b`, so that a device that holds `b` does not take it, whichever side changed: of the same
// local day one that went less far, and of an earlier day than a training with games played. A device whose clock has
// passed that day would only put a new pick of its own day in place of it, and so lose how far it had got with `b`; for
// the same reason any training of a day that the device's clock has passed is behind one of the device's own day. A
// pick of a later day than one played is not behind: that is what a device makes at its midnight. But a pick of a day
// that this device's clock has not reached is, beside one played: the device would hold it only until a played training
// of an earlier day came, and then put a new pick of its own day in place of both.
bool Behind(const TodaysTraining& a, const TodaysTraining& b) {
  if (!a.generatedAt || !b.generatedAt) return false;
  const LocalDate aDay = Calendar::DateOf(*a.generatedAt), bDay = Calendar::DateOf(*b.generatedAt);
  if (aDay == bDay) return a.state < b.state;
  if (aDay < Calendar::Today() && bDay == Calendar::Today()) return true;
  if (b.state == TezTrainingState::Game1) return false;
  return aDay < bDay || (a.state == TezTrainingState::Game1 && aDay > Calendar::Today());
}

// The training that `chosen` gives, unless it is behind what the device holds.
Stamped<TodaysTraining> NotBehind(const Stamped<TodaysTraining>& chosen, const Stamped<TodaysTraining>& local) {
  return Behind(chosen.value, local.value) ? local : chosen;
}

// A time of change that no side holds, for a value of the version to merge from, so that each side that keeps a time
// for it counts as having changed it.
constexpr UtcTime kChangedOnBothSides = UtcTime::min();

// Into `base`, which holds the account's, what `agreed` and `account` hold alike of a value that a document gives
// whole. Where they differ, a side that keeps no time of a change of it never changed it, so the other's change is
// one since; where both keep one, both sides count as having changed it, and the change made last wins.
template <class T>
void Common(const Stamped<T>& agreed, const Stamped<T>& account, T& value, std::optional<UtcTime>& changedAt) {
  if (agreed.value == account.value && agreed.changedAt == account.changedAt) return;
  if (!agreed.changedAt) {
    value = agreed.value;
    changedAt = std::nullopt;
  } else if (account.changedAt) {
    changedAt = kChangedOnBothSides;
  }
}

std::map<TezGameType, int> CommonLevels(const std::map<TezGameType, int>& agreed,
                                        const std::map<TezGameType, int>& account) {
  std::map<TezGameType, int> levels;
  for (const auto& [game, level] : account) {
    if (Find(agreed, game) == level) levels.emplace(game, level);
  }
  return levels;
}

// The profile's counts. Each device's own counts only grow, so of two copies the higher is the later, and taking it
// counts each game once however often the copies meet. What older versions added to a total without a count of their
// own, the rest of it, is merged as a count of its own.
class Counts {
 public:
  // A side holds all that the version agreed on held, though a device of the former version, which keeps the totals
  // alone, may have moved some of it out of the days and the devices' counts into the rest: `agreed` fills those in,
  // so that they are not counted again where they meet their own counts.
  Counts(const TezUserInfoModel& document, const TezUserInfoModel& agreed)
      : days(Union(document.trainedDays, agreed.trainedDays)),
        devices(Highest(document.countedOn.value_or(Devices()), agreed.countedOn.value_or(Devices()))),
        rest{AtLeastZero(document.totalDaysTrained) - static_cast<std::int64_t>(days.size()),
             AtLeastZero(document.totalTrainingGamesPlayed) - Sum(devices, &TezDeviceCounts::trainingGames),
             AtLeastZero(document.totalIndividualGamesPlayed) - Sum(devices, &TezDeviceCounts::individualGames)} {}

  static void Merge(const TezUserInfoModel& agreed, const TezUserInfoModel& local, const TezUserInfoModel& account,
                    TezUserInfoModel& merged) {
    const Counts before(agreed, agreed), ours(local, agreed), theirs(account, agreed);
    std::set<int> days = ours.days;
    days.insert(theirs.days.begin(), theirs.days.end());
    Devices devices = Highest(theirs.devices, ours.devices);

    // A rest below zero would cancel counts that the devices hold.
    const auto rest = [&](std::int64_t Rest::*count) {
      return std::max<std::int64_t>(Count(before.rest.*count, ours.rest.*count, theirs.rest.*count), 0);
    };
    merged.totalDaysTrained = Clamped(rest(&Rest::days) + static_cast<std::int64_t>(days.size()));
    merged.totalTrainingGamesPlayed =
        Clamped(rest(&Rest::trainingGames) + Sum(devices, &TezDeviceCounts::trainingGames));
    merged.totalIndividualGamesPlayed =
        Clamped(rest(&Rest::individualGames) + Sum(devices, &TezDeviceCounts::individualGames));
    if (agreed.trainedDays || local.trainedDays || account.trainedDays) merged.trainedDays = std::move(days);
    if (agreed.countedOn || local.countedOn || account.countedOn) merged.countedOn = std::move(devices);
  }

  // Into `base`, the counts that `agreed` and `account` hold alike: the days of both, each device's lower count, and
  // the lower rest, which is all that each of them holds of what the two share.
  static void Common(const TezUserInfoModel& agreed, const TezUserInfoModel& account, TezUserInfoModel& base) {
    const Counts ofAgreed(agreed, agreed), ofAccount(account, account);
    std::set<int> days;
    std::ranges::set_intersection(ofAgreed.days, ofAccount.days, std::inserter(days, days.end()));
    Devices devices;
    for (const TezDeviceCounts& theirs : ofAccount.devices) {
      const auto ours = std::ranges::find(ofAgreed.devices, theirs.device, &TezDeviceCounts::device);
      if (ours == ofAgreed.devices.end()) continue;
      devices.push_back({theirs.device, std::min(theirs.trainingGames, ours->trainingGames),
                         std::min(theirs.individualGames, ours->individualGames)});
    }
    const auto lower = [&](std::int64_t Rest::*count) {
      return std::max<std::int64_t>(std::min(ofAgreed.rest.*count, ofAccount.rest.*count), 0);
    };
    base.totalDaysTrained = Clamped(lower(&Rest::days) + static_cast<std::int64_t>(days.size()));
    base.totalTrainingGamesPlayed =
        Clamped(lower(&Rest::trainingGames) + Sum(devices, &TezDeviceCounts::trainingGames));
    base.totalIndividualGamesPlayed =
        Clamped(lower(&Rest::individualGames) + Sum(devices, &TezDeviceCounts::individualGames));
    base.trainedDays = agreed.trainedDays && account.trainedDays ? std::optional(std::move(days)) : std::nullopt;
    base.countedOn = agreed.countedOn && account.countedOn ? std::optional(std::move(devices)) : std::nullopt;
  }

 private:
  using Devices = std::vector<TezDeviceCounts>;

  static std::set<int> Union(const std::optional<std::set<int>>& a, const std::optional<std::set<int>>& b) {
    std::set<int> days = a.value_or(std::set<int>());
    if (b) days.insert(b->begin(), b->end());
    return days;
  }

  static Devices Highest(const Devices& a, const Devices& b) {
    return HighestOfEach(a, b, &TezDeviceCounts::trainingGames, &TezDeviceCounts::individualGames);
  }

  struct Rest {
    std::int64_t days, trainingGames, individualGames;
  };

  // A count below zero, which only a damaged document holds, counts nothing.
  static std::int64_t AtLeastZero(int count) { return std::max(count, 0); }

  static std::int64_t Sum(const Devices& devices, int TezDeviceCounts::*count) {
    std::int64_t sum = 0;
    for (const TezDeviceCounts& device : devices) sum += AtLeastZero(device.*count);
    return sum;
  }

  std::set<int> days;
  Devices devices;
  Rest rest;
};

TezSends MergeSends(const TezSends& a, const TezSends& b) { return HighestOfEach(a, b, &TezDeviceSends::sends); }

}  // namespace

// The device's own document is the agreed one.
TezTrainingDataModel TakeAccount(const TezTrainingDataModel& agreed, const TezTrainingDataModel& account) {
  TezTrainingDataModel taken = account;
  SetToday(taken, NotBehind(TodayOf(account), TodayOf(agreed)));
  taken.sentBy = MergeSends(account.sentBy, agreed.sentBy);
  return taken;
}

TezUserInfoModel TakeAccount(const TezUserInfoModel& agreed, const TezUserInfoModel& account) {
  TezUserInfoModel taken = account;
  Counts::Merge(agreed, agreed, account, taken);
  taken.sentBy = MergeSends(account.sentBy, agreed.sentBy);
  return taken;
}

bool SameToday(const TezTrainingDataModel& a, const TezTrainingDataModel& b) {
  return TodaysTraining(a) == TodaysTraining(b);
}

TezTrainingDataModel WithTodayOf(const TezTrainingDataModel& document, const TezTrainingDataModel& other) {
  TezTrainingDataModel with = document;
  SetToday(with, TodayOf(other));
  return with;
}

TezTrainingDataModel CommonBase(const TezTrainingDataModel& agreed, const TezTrainingDataModel& account) {
  TezTrainingDataModel base = account;
  base.difficultyData = CommonLevels(agreed.difficultyData, account.difficultyData);
  Stamped<TodaysTraining> today = TodayOf(account);
  Common(TodayOf(agreed), TodayOf(account), today.value, today.changedAt);
  SetToday(base, today);
  return base;
}

TezUserInfoModel CommonBase(const TezUserInfoModel& agreed, const TezUserInfoModel& account) {
  TezUserInfoModel base = account;
  base.favoriteGames.clear();
  std::ranges::set_intersection(agreed.favoriteGames, account.favoriteGames,
                                std::inserter(base.favoriteGames, base.favoriteGames.end()));
  const auto common = [&](auto TezUserInfoModel::*value, std::optional<UtcTime> TezProfileChanges::*changedAt) {
    using T = std::remove_cvref_t<decltype(agreed.*value)>;
    const auto side = [&](const TezUserInfoModel& document) {
      return Stamped<T>{document.*value, document.changedAt.*changedAt};
    };
    Common(side(agreed), side(account), base.*value, base.changedAt.*changedAt);
  };
  common(&TezUserInfoModel::age, &TezProfileChanges::age);
  common(&TezUserInfoModel::DBTrainingMigratedAt, &TezProfileChanges::DBTrainingMigratedAt);
  const auto sorting = [](const TezUserInfoModel& document) {
    return Stamped<std::pair<TezGameSortingType, TezGameSortingOption>>{
        {document.gameSortingType, document.gameSortingOption}, document.changedAt.sorting};
  };
  auto order = sorting(account).value;
  Common(sorting(agreed), sorting(account), order, base.changedAt.sorting);
  std::tie(base.gameSortingType, base.gameSortingOption) = order;
  Counts::Common(agreed, account, base);
  return base;
}

TezTrainingDataModel MergeDocuments(const TezTrainingDataModel& agreed, const TezTrainingDataModel& local,
                                    const TezTrainingDataModel& account) {
  const auto newer = Newer(local, account);
  TezTrainingDataModel merged = account;
  SetToday(merged, NotBehind(Last(TodayOf(agreed), TodayOf(local), TodayOf(account), local, account, AheadBeatsBehind),
                             TodayOf(local)));
  merged.difficultyData = MergeLevels(agreed.difficultyData, local.difficultyData, account.difficultyData);
  merged.dailyTrainingStatus =
      Pick(agreed.dailyTrainingStatus, local.dailyTrainingStatus, account.dailyTrainingStatus, newer);
  merged.streakDayCount = Pick(agreed.streakDayCount, local.streakDayCount, account.streakDayCount, newer);
  merged.sentBy = MergeSends(local.sentBy, account.sentBy);
  merged.updatedAt = std::max(local.updatedAt, account.updatedAt);
  return merged;
}

TezUserInfoModel MergeDocuments(const TezUserInfoModel& agreed, const TezUserInfoModel& local,
                                const TezUserInfoModel& account) {
  TezUserInfoModel merged = account;
  const auto last = [&](auto TezUserInfoModel::*value, std::optional<UtcTime> TezProfileChanges::*changedAt) {
    using T = std::remove_cvref_t<decltype(agreed.*value)>;
    const auto side = [&](const TezUserInfoModel& document) {
      return Stamped<T>{document.*value, document.changedAt.*changedAt};
    };
    const Stamped<T> winner = Last(side(agreed), side(local), side(account), local, account);
    merged.*value = winner.value;
    merged.changedAt.*changedAt = winner.changedAt;
  };
  last(&TezUserInfoModel::age, &TezProfileChanges::age);
  last(&TezUserInfoModel::DBTrainingMigratedAt, &TezProfileChanges::DBTrainingMigratedAt);
  const auto sorting = [](const TezUserInfoModel& document) {
    return Stamped<std::pair<TezGameSortingType, TezGameSortingOption>>{
        {document.gameSortingType, document.gameSortingOption}, document.changedAt.sorting};
  };
  const auto order = Last(sorting(agreed), sorting(local), sorting(account), local, account);
  std::tie(merged.gameSortingType, merged.gameSortingOption) = order.value;
  merged.changedAt.sorting = order.changedAt;
  Counts::Merge(agreed, local, account, merged);
  merged.favoriteGames = MergeFavourites(agreed.favoriteGames, local.favoriteGames, account.favoriteGames);
  merged.sentBy = MergeSends(local.sentBy, account.sentBy);
  merged.updatedAt = std::max(local.updatedAt, account.updatedAt);
  return merged;
}

}  // namespace tez
