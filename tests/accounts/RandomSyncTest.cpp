// Devices that play offline and sync in random orders, against a model of what each must hold.
//
// Each seed makes a scenario: steps of 2 or 3 devices on one account, whose clocks agree or are an hour or a day apart,
// against one real server behind a link that can lose the answers to stores. After every round each device and the
// server are compared with the model. A failing scenario is shrunk to the fewest steps that still fail, and printed in
// a form that TEZ_SYNC_REPLAY takes. TEZ_SYNC_SEEDS=A-B runs those seeds in place of the few of the suite.
#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <random>
#include <sstream>

#include "LossyLink.h"
#include "ServerFixture.h"
#include "core/CompressedText.h"
#include "core/Json.h"
#include "data/database/DBTraining.h"
#include "data/models/TezUserInfo.h"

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
// next game of today's training, syncs, syncs losing the answers to its stores, or waits some hours.
struct Move {
  char what;
  int device = 0;
  int game = 0;
  int level = 0;

  std::string Text() const {
    if (what == 'p') return fmt::format("p{}:{}:{}", device, game, level);
    if (what == 'f') return fmt::format("f{}:{}", device, game);
    if (what == 'w') return fmt::format("w{}", level);
    return fmt::format("{}{}", what, device);
  }

  static Move Read(const std::string& text) {
    Move step{text.at(0)};
    std::istringstream in(text.substr(1));
    char colon = 0;
    if (step.what == 'w') {
      in >> step.level;
    } else {
      in >> step.device >> colon >> step.game >> colon >> step.level;
    }
    return step;
  }
};

struct Scenario {
  Mix mix;
  std::vector<Move> steps;

  std::string Text() const {
    std::string text = fmt::format("{} {}", mix.devices, mix.apart.count());
    for (const Move& step : steps) text += " " + step.Text();
    return text;
  }

  static Scenario Read(const std::string& text) {
    std::istringstream in(text);
    Scenario scenario;
    long long apart = 0;
    in >> scenario.mix.devices >> apart;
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

  bool operator==(const Holding&) const = default;

  // Takes over what one kind of entity holds.
  void Take(const std::string& kind, const Holding& from) {
    if (kind == "TrainingData") levels = from.levels;
    if (kind == "UserInfo") {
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

  std::string Text() const {
    std::string text = "levels";
    for (const auto& [game, level] : levels) text += fmt::format(" {}:{}", static_cast<int>(game), level);
    text += ", favourites";
    for (const TezGameType game : favourites) text += fmt::format(" {}", static_cast<int>(game));
    return text + fmt::format(", sort {}/{}, {} alone, {} in training, {} scores, {} days",
                              static_cast<int>(sorting.first), static_cast<int>(sorting.second), gamesAlone.size(),
                              trainingGames.size(), scores.size(), days.size());
  }
};

template <class T>
std::set<T> United(std::set<T> a, const std::set<T>& b) {
  a.insert(b.begin(), b.end());
  return a;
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
      if (at(account) == at(base)) value = at(local);
      else if (at(local) != at(base)) value = std::max(at(local), at(account));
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
  return merged;
}

Holding FromDocuments(const TezTrainingDataModel& training, const TezUserInfoModel& profile,
                      const std::vector<DBScore>& scores, std::size_t trainingDays, std::string& counts) {
  Holding holding;
  holding.levels = training.difficultyData;
  holding.favourites = profile.favoriteGames;
  holding.sorting = {profile.gameSortingType, profile.gameSortingOption};
  holding.sortedAt = profile.changedAt.sorting;
  for (const DBScore& row : scores) holding.scores.insert(row.score);
  counts = fmt::format("{} alone, {} in training, {} days, {} training rows", profile.totalIndividualGamesPlayed,
                       profile.totalTrainingGamesPlayed, profile.totalDaysTrained, trainingDays);
  return holding;
}

std::string CountsOf(const Holding& holding) {
  return fmt::format("{} alone, {} in training, {} days, {} training rows", holding.gamesAlone.size(),
                     holding.trainingGames.size(), holding.days.size(), holding.trainingRows.size());
}

class RandomSyncTest : public ServerFixture, public testing::WithParamInterface<Mix> {
 protected:
  void SetUp() override {
    Serve({"--sign-ups-per-address", "1000000"});
    link.emplace(server.url);
    site["serverUrl"] = link->url;
  }

  static Scenario Make(Mix mix, unsigned seed) {
    std::mt19937 random(seed);
    const auto below = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
    Scenario scenario{mix};
    for (int step = 0; step < 28; ++step) {
      const int device = below(mix.devices);
      const int kind = below(20);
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
      } else if (kind < 18) {
        scenario.steps.push_back({'x', device});
      } else {
        scenario.steps.push_back({'w', 0, 0, below(2) == 0 ? 2 : 24});
      }
    }
    return scenario;
  }

  // The first difference from the model, if any.
  std::optional<std::string> Run(const Scenario& scenario) {
    const int run = ++runs;
    const auto name = [run](int device) { return fmt::format("run{}-device{}", run, device); };
    const auto clockOf = [&](int device) {
      return scenario.mix.apart * (device == 0 ? 0 : device == 1 ? 1 : -1);
    };
    int on = -1;
    const auto switchTo = [&](int device) {
      if (on != device) SwitchOn(name(device), clockOf(device));
      on = device;
    };
    const int devices = scenario.mix.devices;
    std::vector<Holding> local(devices), base(devices);
    Holding account;
    // Which favourite presses each device has taken in, so that no two devices press the same one unawares.
    std::vector<std::map<int, int>> pressesSeen(devices);
    std::map<int, int> presses;
    // The levels that each game had on each device since it last synced.
    std::vector<std::map<int, std::set<int>>> levelsSinceSync(devices);

    const EmailCredential player{fmt::format("player{}@example.org", run), "Correct horse 7"};
    switchTo(0);
    for (int device = 0; device < 3; ++device) std::filesystem::remove_all(scratch.path / fmt::format("run{}-device{}", run - 1, device));
    if (SignUp(player) != kSuccess) return "the sign-up failed";
    for (int device = 1; device < devices; ++device) {
      switchTo(device);
      if (SignIn(player) != kSuccess) return "a sign-in failed";
    }

    const auto sync = [&](int device, bool losing) -> std::optional<std::string> {
      link->losesStores = losing;
      link->TakeStored();
      const Ending ending = Sync();
      link->losesStores = false;
      const std::set<std::string> stored = link->TakeStored();
      if (std::getenv("TEZ_SYNC_DEBUG")) std::fprintf(stderr, "sync %d losing %d ended %d lost %d\n", device, losing, ending, link->lost.load());
      if (!losing && ending != kSuccess) return fmt::format("device {}'s sync ended with {}", device, ending);
      // The device takes in what the account held. Of each kind, a store that went through is what both now share;
      // where the device stored nothing, or its store never left it, the account still holds what the device took in.
      const Holding merged = Merged(base[device], local[device], account);
      local[device] = merged;
      for (const char* kind : {"TrainingData", "UserInfo", "Scores", "Trainings"}) {
        if (stored.contains(kind)) account.Take(kind, merged);
        base[device].Take(kind, account);
      }
      for (const auto& [game, count] : pressesSeen[device]) {
        presses[game] = std::max(presses[game], count);
      }
      pressesSeen[device] = presses;
      levelsSinceSync[device].clear();
      for (const auto& [game, level] : merged.levels) levelsSinceSync[device][static_cast<int>(game)].insert(level);
      return std::nullopt;
    };

    const auto compare = [&](const std::string& when) -> std::optional<std::string> {
      for (int device = 0; device < devices; ++device) {
        switchTo(device);
        std::string counts;
        const Holding holds = FromDocuments(Training().model, TezUserInfo::Instance().model, DBScore::SelectAll(),
                                            DBTraining::Data().size(), counts);
        Holding expected = local[device];
        if (holds != Holding{expected.levels, expected.favourites, expected.sorting, expected.sortedAt, {}, {},
                             expected.scores, {}} ||
            counts != CountsOf(expected)) {
          return fmt::format("{}: device {} holds {}; {}\n  and must hold {}; {}", when, device, holds.Text(), counts,
                             expected.Text(), CountsOf(expected));
        }
      }
      if (const auto state = AccountState()) {
        std::string counts;
        const Holding holds = FromDocuments(state->training, state->profile, state->scores, state->trainingDays, counts);
        if (holds != Holding{account.levels, account.favourites, account.sorting, account.sortedAt, {}, {},
                             account.scores, {}} ||
            counts != CountsOf(account)) {
          return fmt::format("{}: the server holds {}; {}\n  and must hold {}; {}", when, holds.Text(), counts,
                             account.Text(), CountsOf(account));
        }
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
        case 't': {
          switchTo(step.device);
          Training().ResetTraining();
          if (Training().model.state == TezTrainingState::Done) break;
          Training().CalculateNextState();
          TezUserInfo::Instance().CountGame(true);
          mine.trainingGames.insert(index);
          if (Training().model.state == TezTrainingState::Done) {
            mine.days.insert(static_cast<int>(Calendar::Today().time_since_epoch().count()));
            mine.trainingRows.insert(static_cast<int>(Calendar::Today().time_since_epoch().count()));
          }
          break;
        }
        case 'y':
        case 'x':
          switchTo(step.device);
          if (auto failed = sync(step.device, step.what == 'x')) return failed;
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
    // Every device syncs, and then again, and all end with the same.
    for (int round = 0; round < 2; ++round) {
      for (int device = 0; device < devices; ++device) {
        switchTo(device);
        if (auto failed = sync(device, false)) return failed;
      }
    }
    if (auto failed = compare("at the end")) return failed;
    std::optional<std::string> training;
    for (int device = 0; device < devices; ++device) {
      switchTo(device);
      const std::string today =
          fmt::format("{} {}", static_cast<int>(Training().model.state), SerializeObject(Training().model.todaysGames));
      if (training && *training != today) return fmt::format("at the end: device {} trains {}, not {}", device, today, *training);
      training = today;
    }
    return std::nullopt;
  }

  // The account's documents and rows, as the server holds them.
  struct State {
    TezTrainingDataModel training;
    TezUserInfoModel profile;
    std::vector<DBScore> scores;
    std::size_t trainingDays = 0;
  };

  std::optional<State> AccountState() {
    httplib::Client http(server.url);
    const auto reply = http.Post("/v1/user/state", {{"Authorization", "Bearer " + User().SessionId()}}, "{}",
                                 "application/json");
    if (!reply || reply->status != 200) return std::nullopt;
    State state;
    const nlohmann::json body = nlohmann::json::parse(reply->body);
    for (const nlohmann::json& entity : body["data"]["entities"]) {
      const std::string type = entity["entityType"];
      const std::string data = entity["data"]["kDataObject:" + type];
      // A kind of which the device had nothing holds an empty text.
      if (type == "TrainingData") state.training = DecompressObject<TezTrainingDataModel>(data).value_or(state.training);
      if (type == "UserInfo") state.profile = DecompressObject<TezUserInfoModel>(data).value_or(state.profile);
      if (type == "Scores") state.scores = DecompressObject<std::vector<DBScore>>(data).value_or(state.scores);
      if (type == "Trainings") {
        state.trainingDays = DecompressObject<std::vector<DBTraining>>(data).value_or(std::vector<DBTraining>()).size();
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
        fewer.steps.erase(fewer.steps.begin() + static_cast<long>(at), fewer.steps.begin() + static_cast<long>(at + chunk));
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
}

INSTANTIATE_TEST_SUITE_P(Mixes, RandomSyncTest,
                         testing::Values(Mix{2, 0s}, Mix{2, 1h}, Mix{2, 24h}, Mix{3, 0s}, Mix{3, 1h}, Mix{3, 24h}),
                         [](const auto& info) {
                           const Mix& mix = info.param;
                           const char* clocks = mix.apart == 0s ? "ClocksAgree" : mix.apart == 1h ? "AnHourApart" : "ADayApart";
                           return fmt::format("{}Devices{}", mix.devices, clocks);
                         });

}  // namespace
}  // namespace tez
