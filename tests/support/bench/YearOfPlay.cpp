/*
 * Builds a data directory with a year of history by running the engine on it once. The steps
 * depend on their order: the account is signed up first, then the scores, trainings and settings
 * are stored, and the sync at the end sends them to that account. Any step that is seen to fail
 * throws.
 */
#include "support/bench/YearOfPlay.h"

#include <fstream>
#include <stdexcept>

#include "data/account/AuthManager.h"
#include "data/cloud/TezBCEntityUtility.h"
#include "data/database/DBScore.h"
#include "data/database/DBTraining.h"
#include "data/models/TezGame.h"
#include "data/training/TrainingDataManager.h"
#include "platform/scene/Random.h"
#include "support/Sandbox.h"

namespace tez {
namespace {

constexpr int kDays = 365;
constexpr int kGamesPerDay = 9;

void StoreHistory() {
  const std::vector<TezGameType> games = LiveGameTypes();
  std::vector<DBScore> scores;
  std::vector<DBTraining> trainings;
  for (int day = 0; day < kDays; ++day) {
    // Day 0 lies 365 days back and day 364 one day back, so nothing is dated today.
    const UtcTime start = UtcNow() - std::chrono::days(kDays - day);
    // Climbs evenly in whole numbers: day 0 gives 1, day 182 gives 1 + 9100 / 365 = 25, and day
    // 364 gives 50.
    const int level = 1 + day * kMeasuredLevel / kDays;
    for (int game = 0; game < kGamesPerDay; ++game) {
      // The index runs on from day to day, so the games take turns even where nine a day do not
      // come out even.
      scores.push_back({games[scores.size() % games.size()], level, level * Random::Range(500, 1000),
                        start + std::chrono::minutes(game)});
    }
    trainings.push_back({start});
  }
  if (!DBScore::Insert(scores) || !DBTraining::Insert(trainings)) throw std::runtime_error("cannot store the history");
  for (const TezGameType game : games) TrainingDataManager::Instance()->SetDifficulty(game, kMeasuredLevel);
}

void AnswerOneTimePrompts() {
  TezGameModel& settings = TezGame::Instance().model;
  settings.didShowWelcome = settings.didShowLocalRemindersPopup = settings.didShowRatingPopup = true;
  settings.didShowFirstPermissions = settings.didTrackLoadMainMenu = settings.didRecalculateDifficultyLevel = true;
  TezGame::Instance().Save();
}

}  // namespace

void WriteYearOfPlay(const std::filesystem::path& dataDir) {
  std::filesystem::create_directories(dataDir);
  // The stream is a temporary, so the file is written and closed before the engine starts on the
  // directory.
  std::ofstream(dataDir / "site.json") << R"({"keyring":"off"})";

  Sandbox sandbox;
  const UtcTime now = std::chrono::time_point_cast<Ticks>(std::chrono::system_clock::now());
  sandbox.engine.emplace(Engine::Options{.dataDir = dataDir, .steppedFrom = now, .seed = 1});
  AuthManager::Instance()->AnonymousSignUp({});
  sandbox.Settle();
  StoreHistory();
  AnswerOneTimePrompts();

  bool isSynced = false;
  // The callback for a failure is left empty, so a failed sync shows only as isSynced still being
  // false after Settle.
  TezBCEntityUtility::Instance()->Sync({[&](const TezSuccessData&) { isSynced = true; }, {}});
  sandbox.Settle();
  if (!isSynced) throw std::runtime_error("cannot store the history in an account");
}

}  // namespace tez
