// Devices that play offline and sync in random orders, against a model of what each must hold.
//
// Each seed makes a scenario: steps of 2 or 3 devices on one account, whose clocks agree or are an hour or a day apart,
// against one real server behind a link that can lose the answers to stores, and whose database is backed up and
// restored from a backup now and then. After every round each device and the server are compared with the model. A
// failing scenario is shrunk to the fewest steps that still fail, and printed in a form that TEZ_SYNC_REPLAY takes.
// TEZ_SYNC_SEEDS=A-B runs those seeds in place of the few of the suite.
#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <random>
#include <sstream>

#include "LossyLink.h"
#include "ServerFixture.h"
#include "core/CompressedText.h"
#include "core/Json.h"
#include "data/cloud/TezBCAgreedCopy.h"
#include "data/database/DBTraining.h"
#include "data/models/TezUserInfo.h"
#include "platform/online/BrainCloudWrapper.h"
#include "support/KillAfterCommit.h"

namespace tez {
namespace {

using namespace std::chrono_literals;
using Sorting = std::pair<TezGameSortingType, TezGameSortingOption>;

constexpr int kGames = 6;

struct Mix {
  int devices;
  std::chrono::seconds apart;
};

// What a device does: plays a game alone and ends at a level, presses the favourite or the sort button, plays the
// next game of today's training or all that are left, syncs, syncs losing the answers to its stores, or waits some
// hours; or, many times over, changes a level and the sort and syncs, so that its stores push the earlier ones out of
// those that the server names. Or the operator backs the server up, or restores it from the last backup; as the first
// step, it backs up the account before anything of it was stored.
struct Move {
  char what;
  int device = 0;
  int game = 0;
  int level = 0;

  std::string Text() const {
    if (what == 'p') return fmt::format("p{}:{}:{}", device, game, level);
    if (what == 'f') return fmt::format("f{}:{}", device, game);
    if (what == 'w') return fmt::format("w{}", level);
    if (what == 'b' || what == 'r' || what == 'e') return std::string(1, what);
    if (what == 'm') return fmt::format("m{}:{}:{}", device, game, level);
    if (what == 'k') return fmt::format("k{}:{}", device, level);
    return fmt::format("{}{}", what, device);
  }

  static Move Read(const std::string& text) {
    Move step{text.at(0)};
    std::istringstream in(text.substr(1));
    char colon = 0;
    if (step.what == 'b' || step.what == 'r' || step.what == 'e') {
    } else if (step.what == 'w') {
      in >> step.level;
    } else if (step.what == 'k') {
      in >> step.device >> colon >> step.level;
    } else {
      in >> step.device >> colon >> step.game >> colon >> step.level;
    }
    return step;
  }
};

struct Scenario {
  Mix mix;
  // Of the first device's clock, after midnight.
  int startMinute = 0;
  std::vector<Move> steps;

  std::string Text() const {
    std::string text = fmt::format("{} {} {}", mix.devices, mix.apart.count(), startMinute);
    for (const Move& step : steps) text += " " + step.Text();
    return text;
  }

  static Scenario Read(const std::string& text) {
    std::istringstream in(text);
    Scenario scenario;
    long long apart = 0;
    in >> scenario.mix.devices >> apart >> scenario.startMinute;
    scenario.mix.apart = std::chrono::seconds(apart);
    for (std::string step; in >> step;) scenario.steps.push_back(Move::Read(step));
    return scenario;
  }
};

// What a device or the account must hold. Counted things are sets of what made them, so that each counts once.
struct Holding {
  std::map<TezGameType, int> levels;
  std::set<TezGameType> favourites;
  Sorting sorting{};
  std::optional<UtcTime> sortedAt;
  std::set<int> gamesAlone, trainingGames, scores;
  std::set<int> days, trainingRows;
  // Of the training and the profile documents, how many of its versions each device had stored in the one held.
  std::map<int, int> trainingSends{{0, 1}}, profileSends{{0, 1}};

  bool operator==(const Holding&) const = default;

  std::map<int, int>& SendsOf(const std::string& kind) { return kind == "TrainingData" ? trainingSends : profileSends; }

  // Takes over what one kind of entity holds.
  void Take(const std::string& kind, const Holding& from) {
    if (kind == "TrainingData") {
      levels = from.levels;
      trainingSends = from.trainingSends;
    }
    if (kind == "UserInfo") {
      profileSends = from.profileSends;
      favourites = from.favourites;
      sorting = from.sorting;
      sortedAt = from.sortedAt;
      gamesAlone = from.gamesAlone;
      trainingGames = from.trainingGames;
      days = from.days;
    }
    if (kind == "Scores") scores = from.scores;
    if (kind == "Trainings") trainingRows = from.trainingRows;
  }
};

template <class T>
std::set<T> United(std::set<T> a, const std::set<T>& b) {
  a.insert(b.begin(), b.end());
  return a;
}

// A time of a sort that no side holds, so that each side counts as having sorted since.
constexpr UtcTime kSortedOnBothSides = UtcTime::min();

// How the account's version of a kind stands beside the one that the device last shared with it.
enum class Since { Shared, WentBack, WentBackAndRests };

// Where the account went back to an earlier version than the one that the device last shared with it, the merge goes
// from what the two hold alike: whatever else either holds counts as its change. Where nothing was stored since, the
// account holds only what that version held, and the device's holds it and its own changes: the merge goes from the
// account's.
Holding Common(const Holding& base, const Holding& account, Since training, Since profile) {
  Holding common = base;
  if (training == Since::WentBackAndRests) common.levels = account.levels;
  if (profile == Since::WentBackAndRests) {
    common.favourites = account.favourites;
    common.sorting = account.sorting;
    common.sortedAt = account.sortedAt;
  }
  if (training == Since::WentBack) {
    std::erase_if(common.levels, [&](const auto& level) {
      return !account.levels.contains(level.first) || account.levels.at(level.first) != level.second;
    });
  }
  if (profile == Since::WentBack) {
    std::erase_if(common.favourites, [&](TezGameType game) { return !account.favourites.contains(game); });
    // A side that never sorted holds no time.
    if (base.sortedAt && account.sortedAt && (base.sorting != account.sorting || base.sortedAt != account.sortedAt)) {
      common.sortedAt = kSortedOnBothSides;
    } else if (base.sortedAt) {
      common.sorting = account.sorting;
      common.sortedAt = account.sortedAt;
    }
  }
  return common;
}

// The merge as the player is promised it, from the version that the two sides truly last shared.
Holding Merged(const Holding& base, const Holding& local, const Holding& account) {
  Holding merged = account;
  merged.levels.clear();
  for (const Holding* side : {&base, &local, &account}) {
    for (const auto& [game, level] : side->levels) {
      const auto at = [game](const Holding& side) {
        return side.levels.contains(game) ? std::optional(side.levels.at(game)) : std::nullopt;
      };
      std::optional<int> value = at(account);
      if (at(account) == at(base))
        value = at(local);
      else if (at(local) != at(base))
        value = std::max(at(local), at(account));
      if (value) merged.levels[game] = *value;
    }
  }
  merged.favourites.clear();
  for (const TezGameType game : United(United(base.favourites, local.favourites), account.favourites)) {
    const bool was = base.favourites.contains(game), mine = local.favourites.contains(game);
    if (mine != was ? mine : account.favourites.contains(game)) merged.favourites.insert(game);
  }
  const auto changedSort = [&](const Holding& side) {
    return side.sorting != base.sorting || side.sortedAt != base.sortedAt;
  };
  if (changedSort(local) && (!changedSort(account) || local.sortedAt > account.sortedAt)) {
    merged.sorting = local.sorting;
    merged.sortedAt = local.sortedAt;
  }
  merged.gamesAlone = United(local.gamesAlone, account.gamesAlone);
  merged.trainingGames = United(local.trainingGames, account.trainingGames);
  merged.scores = United(local.scores, account.scores);
  merged.days = United(local.days, account.days);
  merged.trainingRows = United(local.trainingRows, account.trainingRows);
  for (const auto& [sends, of] :
       {std::pair(&merged.trainingSends, &local.trainingSends), std::pair(&merged.profileSends, &local.profileSends)}) {
    for (const auto& [device, count] : *of) (*sends)[device] = std::max((*sends)[device], count);
  }
  return merged;
}

constexpr const char* kKinds[] = {"TrainingData", "UserInfo", "Scores", "Trainings"};

// What one kind of entity holds, as a device or the server shows it.
struct Shown {
  TezTrainingDataModel training;
  TezUserInfoModel profile;
  std::vector<DBScore> scores;
  std::size_t trainingRows = 0;
};

std::string Stamp(const std::optional<UtcTime>& time) {
  return time ? std::to_string(time->time_since_epoch().count()) : "none";
}

std::string TextOf(const std::string& kind, const std::map<TezGameType, int>& levels,
                   const std::set<TezGameType>& favourites, Sorting sorting, const std::optional<UtcTime>& sortedAt,
                   std::size_t alone, std::size_t training, std::size_t days, const std::set<int>& scores,
                   std::size_t rows) {
  std::string text;
  if (kind == "TrainingData") {
    text = "levels";
    for (const auto& [game, level] : levels) text += fmt::format(" {}:{}", static_cast<int>(game), level);
  } else if (kind == "UserInfo") {
    text = "favourites";
    for (const TezGameType game : favourites) text += fmt::format(" {}", static_cast<int>(game));
    text += fmt::format(", sort {}/{} at {}, {} alone, {} in training, {} days", static_cast<int>(sorting.first),
                        static_cast<int>(sorting.second), Stamp(sortedAt), alone, training, days);
  } else if (kind == "Scores") {
    text = "scores";
    for (const int score : scores) text += fmt::format(" {}", score);
  } else {
    text = fmt::format("{} training rows", rows);
  }
  return text;
}

std::string TextOf(const std::string& kind, const Holding& holding) {
  return TextOf(kind, holding.levels, holding.favourites, holding.sorting, holding.sortedAt, holding.gamesAlone.size(),
                holding.trainingGames.size(), holding.days.size(), holding.scores, holding.trainingRows.size());
}

std::string TextOf(const std::string& kind, const Shown& shown) {
  std::set<int> scores;
  for (const DBScore& row : shown.scores) scores.insert(row.score);
  const TezUserInfoModel& profile = shown.profile;
  return TextOf(kind, shown.training.difficultyData, profile.favoriteGames,
                {profile.gameSortingType, profile.gameSortingOption}, profile.changedAt.sorting,
                static_cast<std::size_t>(profile.totalIndividualGamesPlayed),
                static_cast<std::size_t>(profile.totalTrainingGamesPlayed),
                static_cast<std::size_t>(profile.totalDaysTrained), scores, shown.trainingRows);
}

// The first kind in which they differ.
std::optional<std::string> Difference(const Shown& shown, const Holding& expected) {
  for (const char* kind : kKinds) {
    if (TextOf(kind, shown) != TextOf(kind, expected)) {
      return fmt::format("{} holds {}\n  and must hold {}", kind, TextOf(kind, shown), TextOf(kind, expected));
    }
  }
  return std::nullopt;
}

class RandomSyncTest : public ServerFixture, public testing::WithParamInterface<Mix> {
 protected:
  static void SetUpTestSuite() { KillAfterCommit::Install(); }

  void SetUp() override {
    Serve({"--sign-ups-per-address", "1000000"});
    link.emplace(server.url);
    site["serverUrl"] = link->url;
  }

  static Scenario Make(Mix mix, unsigned seed) {
    std::mt19937 random(seed);
    const auto below = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
    Scenario scenario{mix, below(24 * 60)};
    for (int step = 0; step < 28; ++step) {
      const int device = below(mix.devices);
      const int kind = below(23);
      if (kind < 5) {
        scenario.steps.push_back({'p', device, 1 + below(kGames), 1 + below(30)});
      } else if (kind < 8) {
        scenario.steps.push_back({'f', device, 1 + below(kGames)});
      } else if (kind < 10) {
        scenario.steps.push_back({'s', device});
      } else if (kind < 13) {
        scenario.steps.push_back({'t', device});
      } else if (kind < 16) {
        scenario.steps.push_back({'y', device});
      } else if (kind < 17) {
        scenario.steps.push_back({'x', device});
      } else if (kind < 18) {
        scenario.steps.push_back({'k', device, 0, 1 + below(8)});
      } else if (kind < 20) {
        scenario.steps.push_back({'w', 0, 0, below(2) == 0 ? 2 : 24});
      } else if (kind < 21) {
        scenario.steps.push_back({'d', device});
      } else if (kind < 22) {
        scenario.steps.push_back({'b'});
      } else {
        scenario.steps.push_back({'r'});
      }
    }
    // Drawn apart, so that the steps above are those that each seed has always made.
    std::mt19937 more(seed ^ 0x5bd1e995U);
    const auto rarely = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(more); };
    if (rarely(3) == 0) {
      scenario.steps.insert(scenario.steps.begin() + rarely(static_cast<int>(scenario.steps.size()) + 1),
                            {'m', rarely(mix.devices), 1 + rarely(kGames), 1 + rarely(29)});
    }
    if (rarely(4) == 0) scenario.steps.insert(scenario.steps.begin(), {'e'});
    return scenario;
  }

  // More stores of one kind than the server names.
  static constexpr int kManyStores = 34;

  // The first difference from the model, if any.
  std::optional<std::string> Run(const Scenario& scenario) {
    const int run = ++runs;
    const auto name = [run](int device) { return fmt::format("run{}-device{}", run, device); };
    const auto clockOf = [&](int device) { return scenario.mix.apart * (device == 0 ? 0 : device == 1 ? 1 : -1); };
    int on = -1;
    const auto switchTo = [&](int device) {
      if (on != device) SwitchOn(name(device), clockOf(device));
      on = device;
    };
    const int devices = scenario.mix.devices;
    std::vector<Holding> local(devices), base(devices);
    Holding account;
    // Each version of each kind that the account held, by the one before it, so that the model knows when the account
    // went back to one before what a device last shared with it.
    std::map<int, int> before{{0, -1}};
    std::map<std::string, int> accountVersion;
    std::vector<std::map<std::string, int>> baseVersion(devices);
    const auto since = [&](int device, const std::string& kind) {
      const auto leadsTo = [&](int from, int to) {
        for (int version = from; version >= 0; version = before.at(version)) {
          if (version == to) return true;
        }
        return false;
      };
      if (leadsTo(accountVersion[kind], baseVersion[device][kind])) return Since::Shared;
      // A device tells by the numbers of the sends whether the account holds all that the version it shared held, or
      // holds a version before it, or lost its own store, however many stores of others followed.
      const auto holdsAll = [](const std::map<int, int>& sends, const std::map<int, int>& of) {
        return std::ranges::all_of(of, [&](const auto& entry) {
          return sends.contains(entry.first) && sends.at(entry.first) >= entry.second;
        });
      };
      const std::map<int, int>&shared = base[device].SendsOf(kind), &held = account.SendsOf(kind);
      if (holdsAll(held, shared)) return Since::Shared;
      if (holdsAll(shared, held)) return Since::WentBackAndRests;
      return Since::WentBack;
    };
    // The last backup: the server's database, and what the account held then.
    struct Backup {
      std::filesystem::path file;
      Holding account;
      std::map<std::string, int> versions;
    };
    std::optional<Backup> backup;
    // Which favourite presses each device has taken in, so that no two devices press the same one unawares.
    std::vector<std::map<int, int>> pressesSeen(devices);
    std::map<int, int> presses;
    // The levels that each game had on each device since it last synced.
    std::vector<std::map<int, std::set<int>>> levelsSinceSync(devices);

    const EmailCredential player{fmt::format("player{}@example.org", run), "Correct horse 7"};
    // Every run begins at the same moment, so that a scenario runs the same wherever it comes.
    switchTo(0);
    engine->clock.SetUtc(Calendar::ToUtc(Calendar::DateOf(kStart)) + std::chrono::minutes(scenario.startMinute));
    for (int device = 0; device < 3; ++device)
      std::filesystem::remove_all(scratch.path / fmt::format("run{}-device{}", run - 1, device));
    if (!scenario.steps.empty() && scenario.steps.front().what == 'e') {
      // The account, made as a sign-up makes it, but before its first sync; then the backup, and the first sign-in.
      bool made = false;
      AuthManager::Client().AuthenticateEmailPassword(player.email, player.password, true, "",
                                                      {[&](const std::string&) { made = true; }, nullptr});
      Settle();
      if (!made) return "the account could not be made";
      Holding nothing;
      nothing.trainingSends.clear();
      nothing.profileSends.clear();
      backup = Backup{BackUp(fmt::format("run{}-backup.db", run)), nothing, {}};
      if (const Ending ending = SignIn(player); ending != kSuccess)
        return fmt::format("the first sign-in ended with {}", ending);
    } else if (const Ending ending = SignUp(player); ending != kSuccess) {
      return fmt::format("the sign-up ended with {}", ending);
    }
    for (int device = 1; device < devices; ++device) {
      switchTo(device);
      if (const Ending ending = SignIn(player); ending != kSuccess) {
        return fmt::format("device {}'s sign-in ended with {}", device, ending);
      }
    }

    // A sync that dies as the device commits its so-manyth change to the preferences, when it makes that many.
    const auto sync = [&](int device, bool losing, int killAt = 0) -> std::optional<std::string> {
      link->losesStores = losing;
      link->TakeStored();
      const std::filesystem::path directory = scratch.path / name(device), remains = directory.string() + "-remains";
      if (killAt > 0) {
        KillAfterCommit::Arm("preferences.db", killAt, [&] {
          link->dead = true;
          std::filesystem::remove_all(remains);
          std::filesystem::create_directories(remains);
          for (const auto& file : std::filesystem::directory_iterator(directory)) {
            // The index of the log is remade from the log. A file that a worker renames meanwhile was not yet one
            // of the device's.
            if (file.path().string().ends_with("-shm")) continue;
            std::error_code gone;
            std::filesystem::copy(file.path(), remains / file.path().filename(),
                                  std::filesystem::copy_options::recursive, gone);
          }
        });
      }
      // What the device last agreed on with the account, which tells whether a killed device took the account's in
      // where what it holds reads the same either way.
      const auto agreedCopies = [] {
        return std::map<std::string, std::optional<std::string>>{
            {"TrainingData", TezBCAgreedCopy::Load(TezBCEntityType::TrainingData)},
            {"UserInfo", TezBCAgreedCopy::Load(TezBCEntityType::UserInfo)}};
      };
      const auto agreedBefore = agreedCopies();
      const Ending ending = Sync();
      KillAfterCommit::Arm("preferences.db", 0);
      link->losesStores = false;
      const bool killed = link->dead.exchange(false);
      kills += killed ? 1 : 0;
      const std::set<std::string> stored = link->TakeStored();
      if (!losing && !killed && ending != kSuccess) {
        return fmt::format("device {}'s sync ended with {}", device, ending);
      }
      // The device takes in what the account held. Of each kind, a store that went through is what both now share;
      // where the device stored nothing, or its store never left it, the account still holds what the device took in.
      Holding merged = Merged(Common(base[device], account, since(device, "TrainingData"), since(device, "UserInfo")),
                              local[device], account);
      std::optional<Shown> found;
      std::map<std::string, std::optional<std::string>> agreedAfter;
      if (killed) {
        // Leaves the device, as its death did, and puts back the files as they were then.
        SwitchOn(fmt::format("run{}-elsewhere", run), clockOf(device));
        std::filesystem::remove_all(directory);
        std::filesystem::rename(remains, directory);
        on = -1;
        switchTo(device);
        found = OnThisDevice();
        agreedAfter = agreedCopies();
      }
      for (const char* kind : kKinds) {
        // A killed device holds, of each kind, what it had or what it took in, and nothing else.
        bool tookIn = true;
        if (found && TextOf(kind, *found) != TextOf(kind, merged)) {
          if (TextOf(kind, *found) != TextOf(kind, local[device])) {
            return fmt::format("device {}, killed at change {} of its sync: {} holds {}\n  and must hold {}, or {}",
                               device, killAt, kind, TextOf(kind, *found), TextOf(kind, local[device]),
                               TextOf(kind, merged));
          }
          tookIn = false;
        } else if (found && agreedBefore.contains(kind) && agreedAfter.at(kind) == agreedBefore.at(kind) &&
                   TextOf(kind, *found) == TextOf(kind, local[device])) {
          tookIn = false;
        }
        if (stored.contains(kind)) {
          // Each store counts one more of the device's own.
          if (kind == std::string("TrainingData") || kind == std::string("UserInfo")) ++merged.SendsOf(kind)[device];
          account.Take(kind, merged);
          const int version = static_cast<int>(before.size());
          before[version] = accountVersion[kind];
          accountVersion[kind] = version;
        }
        if (tookIn) local[device].Take(kind, merged);
        if (tookIn || stored.contains(kind)) {
          base[device].Take(kind, account);
          baseVersion[device][kind] = accountVersion[kind];
        }
      }
      for (const auto& [game, count] : pressesSeen[device]) {
        presses[game] = std::max(presses[game], count);
      }
      pressesSeen[device] = presses;
      levelsSinceSync[device].clear();
      for (const auto& [game, level] : merged.levels) levelsSinceSync[device][static_cast<int>(game)].insert(level);
      return std::nullopt;
    };

    // The days whose training each device has held finished: a finished day stays finished.
    std::vector<std::set<int>> finished(devices);
    const auto compare = [&](const std::string& when) -> std::optional<std::string> {
      for (int device = 0; device < devices; ++device) {
        switchTo(device);
        if (auto differs = Difference(OnThisDevice(), local[device])) {
          return fmt::format("{}: device {}'s {}", when, device, *differs);
        }
        const TezTrainingDataModel& training = Training().model;
        if (!training.generatedAt) continue;
        const int date = static_cast<int>(Calendar::DateOf(*training.generatedAt).time_since_epoch().count());
        if (training.state == TezTrainingState::Done) {
          finished[device].insert(date);
        } else if (finished[device].contains(date)) {
          return fmt::format("{}: device {}'s training of day {}, which it held finished, is back at {}", when, device,
                             date, static_cast<int>(training.state));
        }
      }
      std::string why;
      const std::optional<Shown> held = AccountState(player, why);
      if (!held) return fmt::format("{}: the server's state could not be read: {}", when, why);
      if (auto differs = Difference(*held, account)) {
        return fmt::format("{}: the server's {}", when, *differs);
      }
      return std::nullopt;
    };

    int index = 0;
    for (const Move& step : scenario.steps) {
      ++index;
      if (step.device >= devices) continue;
      Holding& mine = local[step.device];
      switch (step.what) {
        case 'p': {
          switchTo(step.device);
          auto& since = levelsSinceSync[step.device][step.game];
          const auto game = static_cast<TezGameType>(step.game);
          since.insert(Training().GetDifficulty(game));
          if (since.contains(step.level)) break;
          since.insert(step.level);
          Play(game, 1000 + index, step.level);
          TezUserInfo::Instance().CountGame(false);
          mine.levels[game] = step.level;
          mine.gamesAlone.insert(index);
          mine.scores.insert(1000 + index);
          break;
        }
        case 'f': {
          if (pressesSeen[step.device][step.game] != presses[step.game]) break;
          switchTo(step.device);
          const auto game = static_cast<TezGameType>(step.game);
          TezUserInfo& profile = TezUserInfo::Instance();
          profile.IsFavoriteGame(game) ? profile.RemoveFavoriteGame(game) : profile.AddFavoriteGame(game);
          mine.favourites = profile.model.favoriteGames;
          pressesSeen[step.device][step.game] = ++presses[step.game];
          break;
        }
        case 's': {
          switchTo(step.device);
          engine->clock.Advance(1);
          TezUserInfo& profile = TezUserInfo::Instance();
          profile.NextSorting();
          mine.sorting = {profile.model.gameSortingType, profile.model.gameSortingOption};
          mine.sortedAt = profile.model.changedAt.sorting;
          break;
        }
        case 't':
        case 'd': {
          switchTo(step.device);
          Training().ResetTraining();
          for (int game = 0; game < (step.what == 't' ? 1 : kGames); ++game) {
            if (Training().model.state == TezTrainingState::Done) break;
            Training().CalculateNextState();
            TezUserInfo::Instance().CountGame(true);
            mine.trainingGames.insert(index * kGames + game);
            if (Training().model.state == TezTrainingState::Done) {
              mine.days.insert(static_cast<int>(Calendar::Today().time_since_epoch().count()));
              mine.trainingRows.insert(static_cast<int>(Calendar::Today().time_since_epoch().count()));
            }
          }
          break;
        }
        case 'm': {
          switchTo(step.device);
          const auto game = static_cast<TezGameType>(step.game);
          for (int store = 0; store < kManyStores; ++store) {
            const int level = step.level + store % 2;
            auto& since = levelsSinceSync[step.device][step.game];
            since.insert(Training().GetDifficulty(game));
            if (since.contains(level)) continue;
            Training().SetDifficulty(game, level);
            mine.levels[game] = level;
            engine->clock.Advance(1);
            TezUserInfo& profile = TezUserInfo::Instance();
            profile.NextSorting();
            mine.sorting = {profile.model.gameSortingType, profile.model.gameSortingOption};
            mine.sortedAt = profile.model.changedAt.sorting;
            if (auto failed = sync(step.device, false)) return failed;
          }
          break;
        }
        case 'e': break;
        case 'b': backup = Backup{BackUp(fmt::format("run{}-backup.db", run)), account, accountVersion}; break;
        case 'r':
          if (!backup) break;
          Restore(backup->file);
          if (testing::Test::HasFatalFailure()) return "the server did not start again";
          account = backup->account;
          accountVersion = backup->versions;
          break;
        case 'y':
        case 'x':
        case 'k':
          switchTo(step.device);
          if (auto failed = sync(step.device, step.what == 'x', step.what == 'k' ? step.level : 0)) return failed;
          break;
        case 'w':
          if (on >= 0) engine->clock.Advance(step.level * 3600);
          break;
        default: return "an unknown step " + step.Text();
      }
      if (index % 4 == 0) {
        if (auto failed = compare(fmt::format("after step {}", index))) return failed;
      }
    }
    // Every device starts its menu, which picks the day's games where a new day has begun, and syncs, and then again;
    // all in the morning, so that no device's day ends meanwhile.
    switchTo(0);
    while (std::chrono::hh_mm_ss(UtcNow() - Calendar::ToUtc(Calendar::DateOf(UtcNow()))).hours().count() != 8) {
      engine->clock.Advance(3600);
    }
    for (int device = 0; device < devices; ++device) {
      switchTo(device);
      Training().ResetTraining();
    }
    for (int round = 0; round < 2; ++round) {
      for (int device = 0; device < devices; ++device) {
        switchTo(device);
        if (auto failed = sync(device, false)) return failed;
      }
    }
    if (auto failed = compare("at the end")) return failed;
    // Devices on the same day train the same; one whose clock is a day off picks its own.
    std::map<int, std::pair<int, std::string>> trainingOfDay;
    for (int device = 0; device < devices; ++device) {
      switchTo(device);
      const std::string today =
          fmt::format("{} {}", static_cast<int>(Training().model.state), SerializeObject(Training().model.todaysGames));
      const int date = static_cast<int>(Calendar::Today().time_since_epoch().count());
      const auto [same, first] = trainingOfDay.try_emplace(date, device, today);
      if (!first && same->second.second != today) {
        return fmt::format("at the end: device {} trains {},\n  and device {} {}", device, today, same->second.first,
                           same->second.second);
      }
    }
    return std::nullopt;
  }

  static Shown OnThisDevice() {
    return {Training().model, TezUserInfo::Instance().model, DBScore::SelectAll(), DBTraining::Data().size()};
  }

  // The account's documents and rows, as the server holds them, read with a session of its own: that of the device
  // may have gone with a restore. Without them, `why` says what the server answered.
  std::optional<Shown> AccountState(const EmailCredential& player, std::string& why) {
    httplib::Client http(server.url);
    const nlohmann::json logIn = {{"email", player.email}, {"password", player.password}, {"forceCreate", false}};
    const auto reply = http.Post("/v1/authenticate/email", logIn.dump(), "application/json");
    if (!reply || reply->status != 200) {
      why = reply ? fmt::format("{} {}", reply->status, reply->body) : httplib::to_string(reply.error());
      return std::nullopt;
    }
    Shown state;
    const nlohmann::json body = nlohmann::json::parse(reply->body);
    for (const nlohmann::json& entity : body["data"]["entities"]) {
      const std::string type = entity["entityType"];
      const std::string data = entity["data"]["kDataObject:" + type];
      // A kind of which the device had nothing holds an empty text.
      if (type == "TrainingData")
        state.training = DecompressObject<TezTrainingDataModel>(data).value_or(state.training);
      if (type == "UserInfo") state.profile = DecompressObject<TezUserInfoModel>(data).value_or(state.profile);
      if (type == "Scores") state.scores = DecompressObject<std::vector<DBScore>>(data).value_or(state.scores);
      if (type == "Trainings") {
        state.trainingRows = DecompressObject<std::vector<DBTraining>>(data).value_or(std::vector<DBTraining>()).size();
      }
    }
    return state;
  }

  // The fewest steps of the scenario that still fail: halves, quarters and so on, and then single steps, go while
  // what is left fails.
  Scenario Shrunk(Scenario scenario) {
    for (std::size_t chunk = scenario.steps.size() / 2; chunk >= 1; chunk /= 2) {
      for (std::size_t at = 0; at + chunk <= scenario.steps.size();) {
        Scenario fewer = scenario;
        fewer.steps.erase(fewer.steps.begin() + static_cast<long>(at),
                          fewer.steps.begin() + static_cast<long>(at + chunk));
        if (Run(fewer)) {
          scenario = fewer;
        } else {
          at += chunk;
        }
      }
    }
    return scenario;
  }

  void Check(const Scenario& scenario, const std::string& label) {
    const std::optional<std::string> failed = Run(scenario);
    if (!failed) return;
    const Scenario shortest = Shrunk(scenario);
    ADD_FAILURE() << label << ": " << *failed << "\nShortest failing steps, " << Run(shortest).value_or("(passed)")
                  << "\nReplay with TEZ_SYNC_REPLAY='" << shortest.Text() << "'";
  }

  std::optional<LossyLink> link;
  int runs = 0;
  int kills = 0;
};

std::pair<unsigned, unsigned> Seeds() {
  const char* range = std::getenv("TEZ_SYNC_SEEDS");
  if (!range) return {1, 2};
  const std::string text = range;
  const std::size_t dash = text.find('-');
  const auto first = static_cast<unsigned>(std::stoul(text.substr(0, dash)));
  return {first, dash == std::string::npos ? first : static_cast<unsigned>(std::stoul(text.substr(dash + 1)))};
}

TEST_P(RandomSyncTest, EveryDeviceAndTheServerHoldWhatTheModelHolds) {
  if (const char* replay = std::getenv("TEZ_SYNC_REPLAY")) {
    const Scenario scenario = Scenario::Read(replay);
    if (scenario.mix.devices == GetParam().devices && scenario.mix.apart == GetParam().apart) {
      Check(scenario, "the replayed scenario");
    }
    return;
  }
  const auto [first, last] = Seeds();
  int failures = 0;
  for (unsigned seed = first; seed <= last && failures < 3; ++seed) {
    Check(Make(GetParam(), seed), fmt::format("seed {}", seed));
    failures = testing::Test::HasFailure() ? failures + 1 : failures;
  }
  RecordProperty("seeds", static_cast<int>(last - first + 1));
  std::printf("%u seeds from %u: %d syncs killed, %d answers to stores lost\n", last - first + 1, first, kills,
              link->lost.load());
}

INSTANTIATE_TEST_SUITE_P(Mixes, RandomSyncTest,
                         testing::Values(Mix{2, 0s}, Mix{2, 1h}, Mix{2, 24h}, Mix{3, 0s}, Mix{3, 1h}, Mix{3, 24h}),
                         [](const auto& info) {
                           const Mix& mix = info.param;
                           const char* clocks = mix.apart == 0s   ? "ClocksAgree"
                                                : mix.apart == 1h ? "AnHourApart"
                                                                  : "ADayApart";
                           return fmt::format("{}Devices{}", mix.devices, clocks);
                         });

}  // namespace
}  // namespace tez
