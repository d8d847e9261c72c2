/*
 * Does the calendar arithmetic on sets of local days and carries an old training document over
 * into DBTraining rows. The functions with a today parameter work from their arguments alone;
 * MigrateToDBTraining supplies the current day, and also reads and changes the table and the
 * profile.
 */
#include "data/database/DBTrainingUtility.h"

#include <fmt/format.h>

#include <algorithm>
#include <ranges>

#include "core/CustomDebug.h"
#include "core/DateText.h"
#include "data/database/DBTraining.h"
#include "data/models/TezUserInfo.h"
#include "data/training/TezTrainingDataModel.h"

namespace tez::DBTrainingUtility {
namespace {

using std::chrono::days;

// Bounds the rows that a corrupt counter can ask for.
constexpr int kLongestLegacyStreak = 20 * 366;

int DaysSinceSunday(LocalDate date) { return static_cast<int>(std::chrono::weekday(date).c_encoding()); }

std::string Join(const std::set<LocalDate>& dates) {
  std::vector<std::string> texts;
  for (const LocalDate date : dates) texts.push_back(ToReadableText(UtcTime(date.time_since_epoch())));
  return fmt::format("{}", fmt::join(texts, ","));
}

}  // namespace

LocalDate SundayOf(LocalDate date) { return date - days(DaysSinceSunday(date)); }

int Streak(const std::set<LocalDate>& trained, LocalDate today) {
  int length = 0;
  LocalDate later = today;
  for (const LocalDate date : trained | std::views::reverse) {
    // A gap of one day at the start is allowed, so a streak lives on until today's training is
    // done. With today the 10th, the 9th and 8th give 2, while the 8th and 7th give 0.
    if (later - date > days(1)) break;
    later = date;
    ++length;
  }
  return length;
}

std::array<bool, 7> WeekdayAnalysis(const std::set<LocalDate>& trained, LocalDate today) {
  std::array<bool, 7> week{};
  for (int day = 0; day <= DaysSinceSunday(today); ++day) week[day] = trained.contains(SundayOf(today) + days(day));
  return week;
}

std::set<LocalDate> ExtractDBTrainingData(const TezTrainingDataModel& model, LocalDate today) {
  const LocalDate sunday = SundayOf(today);
  std::set<LocalDate> dates;
  for (int day = 0; day <= DaysSinceSunday(today) && day < std::ssize(model.dailyTrainingStatus); ++day) {
    if (model.dailyTrainingStatus[day]) dates.insert(sunday + days(day));
  }
  // The counter is first used up on this week's days. On a Wednesday with Sunday trained, thisWeek
  // is 4, so a counter of 6 adds Saturday and Friday. On a Sunday not yet trained it is 0, and all
  // 6 days lie before.
  const int thisWeek = DaysSinceSunday(today) + (dates.contains(sunday) ? 1 : 0);
  const int earlier = std::clamp(model.streakDayCount, 0, kLongestLegacyStreak) - thisWeek;
  for (int back = 1; back <= earlier; ++back) dates.insert(sunday - days(back));
  return dates;
}

void MigrateToDBTraining(const TezTrainingDataModel& model) {
  TezUserInfo& profile = TezUserInfo::Instance();
  if (profile.model.DBTrainingMigratedAt) {
    CustomDebug::LogWarning("Training Data Migrated already:{}", ToReadableText(*profile.model.DBTrainingMigratedAt));
    return;
  }
  std::set<LocalDate> dates = ExtractDBTrainingData(model, Calendar::Today());
  // ReplaceAll empties the table, so days already recorded there must join the set or be lost.
  dates.merge(DBTraining::Dates());
  CustomDebug::Log("unioned migratedTrainingCompleted:{}", Join(dates));
  // Without the stamp below, a later call tries again, and the union adds no day twice.
  if (!DBTraining::ReplaceAll(dates)) return;

  profile.model.DBTrainingMigratedAt = UtcNow();
  profile.model.Updated();
  profile.model.changedAt.DBTrainingMigratedAt = profile.model.updatedAt;
  profile.Save();
  CustomDebug::LogWarning("Migration Complete:{}", profile.model.ToString());
}

}  // namespace tez::DBTrainingUtility
