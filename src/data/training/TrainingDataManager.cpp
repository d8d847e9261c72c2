#include "data/training/TrainingDataManager.h"

#include <fmt/format.h>

#include <algorithm>

#include "catalogue/TezEvent.h"
#include "catalogue/TezGameData.h"
#include "core/CoroutineUtils.h"
#include "core/Counter.h"
#include "core/DateText.h"
#include "core/Json.h"
#include "data/analytics/AnalyticsManager.h"
#include "data/database/DBTraining.h"
#include "data/database/DBTrainingUtility.h"
#include "data/models/TezGame.h"
#include "data/models/TezUserInfo.h"
#include "data/training/TezBrainQuotient.h"

namespace tez {
namespace {

using namespace std::chrono;

// Every category has more games than a day has entries, so the pick cannot run out.
std::vector<TezTodaysGame> PickTodaysGames() {
  std::vector<TezGameType> unpicked = LiveGameTypes();
  std::vector<TezTodaysGame> games;
  for (const TezCategoryType category : Shuffled(EnumEnumerable<TezCategoryType>())) {
    const TezGameType game = RandomOne(TezGameDataConst::FilterGameTypeByCategory(unpicked, category));
    games.push_back({game, category});
    std::erase(unpicked, game);
  }
  return games;
}

std::string Join(const std::vector<TezTodaysGame>& games) {
  std::vector<std::string> texts;
  std::ranges::transform(games, std::back_inserter(texts), SerializeObject<TezTodaysGame>);
  return fmt::format("{}", fmt::join(texts, ","));
}

UtcTime MidnightAfter(UtcTime time) { return Calendar::ToUtc(Calendar::DateOf(time) + days(1)); }

// Time zones differ by whole quarters of an hour, so the marks are the same everywhere.
UtcTime FiveMinuteMarkAfter(UtcTime time) {
  using FiveMinutes = duration<std::int64_t, std::ratio<300>>;
  return floor<FiveMinutes>(time) + FiveMinutes(1);
}

}  // namespace

int TrainingDataManager::GetDifficulty(TezGameType gameType) const {
  const auto found = model.difficultyData.find(gameType);
  // A document from the cloud may hold any number.
  return found == model.difficultyData.end() ? 1 : std::clamp(found->second, 1, 100);
}

void TrainingDataManager::SetDifficulty(TezGameType gameType, int newDifficulty) {
  model.difficultyData[gameType] = newDifficulty;
  StampAndSave();
}

void TrainingDataManager::RecalculateDifficultyLevel() {
  std::map<TezGameType, int> levels;
  for (const TezGameType game : LiveGameTypes()) {
    int level = GetDifficulty(game);
    for (const DBScore& row : DBScore::Select(game)) level = std::max(level, row.difficulty);
    levels[game] = level;
  }
  // Levels that the scores only confirm are no change of the player's, to be stamped and stored.
  if (levels == model.difficultyData) return;
  model.difficultyData = std::move(levels);
  StampAndSave();
}

void TrainingDataManager::CheckRecalculateLevels() {
  TezGame& settings = TezGame::Instance();
  if (std::exchange(settings.model.didRecalculateDifficultyLevel, true)) return;
  settings.Save();
  RecalculateDifficultyLevel();
  SendEvent(TezEvent::UI_UPDATED);
}

bool TrainingDataManager::ShouldInitializeToday() const {
  if (!model.generatedAt || model.todaysGames.size() != kCategoryCount) return true;
  return UtcNow() > (useFiveMinuteDays ? FiveMinuteMarkAfter(*model.generatedAt) : MidnightAfter(*model.generatedAt));
}

void TrainingDataManager::ResetTraining(bool forceModelDefaultTime, bool forceReset) {
  if (forceReset || ShouldInitializeToday()) {
    if (isTrainingGameLoaded()) didResetDuringGame = true;
    model.state = TezTrainingState::Game1;
    model.todaysGames = PickTodaysGames();
    if (!forceModelDefaultTime) model.generatedAt = UtcNow();
    // A device that merely woke up on a new day must not outrank newer levels in the cloud.
    if (forceReset) model.TodayUpdated();
    SaveModel();
    CustomDebug::Log("successfully picked today's game: {}", Join(model.todaysGames));
  }
  SendEvent(TezEvent::UI_UPDATED);
}

void TrainingDataManager::SetTodaysScore(const DBScore& score) {
  if (didResetDuringGame) return;
  if (TezTodaysGame* entry = model.TodaysGame()) entry->score = score;
}

TezTrainingState TrainingDataManager::NextState() const {
  if (model.state >= TezTrainingState::Game6) return TezTrainingState::Done;
  return static_cast<TezTrainingState>(static_cast<int>(model.state) + 1);
}

void TrainingDataManager::CalculateNextState() {
  // A game that began yesterday does not advance today's training.
  if (!std::exchange(didResetDuringGame, false)) {
    if (model.state == TezTrainingState::Done) return;
    model.state = NextState();
    if (model.state == TezTrainingState::Done) CountTrainingDay();
    model.TodayUpdated();
    SaveModel();
    if (model.state == TezTrainingState::Done) dayCompleted.Emit();
  }
  SendEvent(TezEvent::UI_UPDATED);
}

void TrainingDataManager::CountTrainingDay() {
  TezUserInfo& profile = TezUserInfo::Instance();
  const LocalDate today = Calendar::Today();
  profile.CountTrainingDay(today);

  CountUp(TezGame::Instance().model.ratingDaysTrained);
  TezGame::Instance().Save();

  // A second training finished on one local day, as where the device took in another's of a day that its own clock
  // has not reached, is no second day.
  const std::vector<DBTraining> days = DBTraining::Data();
  if (std::ranges::none_of(days, [today](const DBTraining& day) { return day.Date() == today; })) {
    DBTraining::TrainingCompleted();
  }
  AnalyticsManager::LogEvent("training_complete", {{"totaldays", profile.model.totalDaysTrained}});
}

void TrainingDataManager::ChangeCurrentGame(bool isGameStart) {
  TezTodaysGame* entry = model.TodaysGame();
  if (!entry || model.state == TezTrainingState::Done) return;

  std::vector<TezGameType> others = TezGameDataConst::GetGameTypes(entry->categoryType);
  std::erase(others, entry->gameType);
  Shuffle(others);
  if (!others.empty()) entry->gameType = others.front();
  model.TodayUpdated();
  SaveModel();
  SendEvent(TezEvent::UI_CURRENTGAMECHANGED, isGameStart);
}

void TrainingDataManager::MigrateToDBTraining() const { DBTrainingUtility::MigrateToDBTraining(model); }

void TrainingDataManager::UpdateBrainQuotient() {
  StartRoutine(CoroutineUtils::TimedAction(TezBrainQuotient::UpdateBQ, "brain quotient calculate"));
}

void TrainingDataManager::SaveModel() {
  model.Save();
  CustomDebug::Log("TrainingModel Saved; updatedAt: {}", ToReadableText(model.updatedAt.value_or(kTickEpoch)));
}

void TrainingDataManager::StampAndSave() {
  model.Updated();
  SaveModel();
}

void TrainingDataManager::ResetModel(std::optional<TezTrainingDataModel> newModel) {
  CustomDebug::Log("reseting TrainingData model");
  model = std::move(newModel).value_or(TezTrainingDataModel());
  model.PostLoad();
  SaveModel();
}

void TrainingDataManager::OnApplicationPause(bool inBackground) {
  if (inBackground) {
    if (!isAuthenticated()) return;
    midnight.reset();
    SaveModel();
  } else if (isAuthenticated() || !midnight) {
    // The alarm must come back even if the session was lost meanwhile, or this day would never end.
    ResetTrainingAtMidnight();
    ResetTraining();
  }
}

void TrainingDataManager::ResetTrainingAtMidnight() {
  const UtcTime next = MidnightAfter(UtcNow());
  CustomDebug::Log("Seconds to midnight = {}", ceil<seconds>(next - UtcNow()).count());
  midnight = Engine::Current().SetAlarm(next + seconds(1), [this] {
    ResetTrainingAtMidnight();
    ResetTraining();
  });
}

}  // namespace tez
