/*
 * Checks that training days are counted by local calendar date and not by elapsed time, across a
 * clock change and in zones far apart. TrainAt writes a row at a chosen local time and then puts
 * the clock at late Wednesday, from where streaks are judged. DaysFromSunday turns the rows into
 * day offsets for comparison.
 */
#include "data/database/DBTraining.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <gmock/gmock.h>

#include "core/Json.h"
#include "data/database/DataServer.h"
#include "data/models/TezUserInfo.h"
#include "data/training/TrainingDataManager.h"
#include "support/Sandbox.h"

namespace tez {
namespace {

using namespace std::chrono;
using testing::ElementsAre;

// The week of the tests: the clocks of Los Angeles go forward on this Sunday.
constexpr LocalDate kSunday{2025y / 3 / 9};
constexpr LocalDate kWednesday = kSunday + days(3);

struct DBTrainingTest : testing::Test, Sandbox {
  DBTrainingTest() { Calendar::SetTimeZone("America/Los_Angeles"); }

  void TrainAt(LocalTime time) {
    engine->clock.SetUtc(Calendar::ToUtc(time));
    DBTraining::TrainingCompleted();
    engine->clock.SetUtc(Calendar::ToUtc(kWednesday + 23h + 45min));
  }
  static std::vector<int> DaysFromSunday() {
    std::vector<int> offsets;
    for (const DBTraining& row : DBTraining::Data()) offsets.push_back((*row.Date() - kSunday).count());
    return offsets;
  }
};

TEST_F(DBTrainingTest, TheStreakCountsLocalDaysUpToTodayOrYesterday) {
  // A streak may end today or yesterday: {1, 2} gives 2, but {2, 3} gives 0. Two trainings on one
  // day count once, and a gap stops the count, so day 7 adds nothing to the six after it.
  const struct {
    std::vector<int> daysAgo;
    int streak;
  } cases[] = {{{0, 1}, 2}, {{1, 2}, 2}, {{0, 2}, 1}, {{0, 0}, 1}, {{2, 3}, 0}, {{0, 1, 2, 3, 4, 5, 7}, 6}};
  for (const char* zone : {"America/Los_Angeles", "Pacific/Kiritimati"}) {
    Calendar::SetTimeZone(zone);
    for (const auto& [daysAgo, streak] : cases) {
      DBTraining::DeleteAll();
      // By turns just after and just before midnight.
      for (const int ago : daysAgo) TrainAt(kWednesday - days(ago) + (ago % 2 ? 23h : 0h) + 30min);
      EXPECT_EQ(DBTraining::CalculateStreak(), streak) << zone << testing::PrintToString(daysAgo);
    }
  }
}

TEST_F(DBTrainingTest, ABrokenStreakPurgesAllButThisWeek) {
  TrainAt(kSunday - 1s);
  TrainAt(kSunday);
  TrainAt(kSunday + days(1) + 23h);
  DBTraining::SetBackedUp(DBTraining::Data());
  // Nothing on Tuesday or Wednesday breaks the streak, and asking for it is what purges. Saturday
  // at 23:59:59 goes, while Sunday at 00:00 opens the week and stays.
  EXPECT_EQ(DBTraining::CalculateStreak(), 0);
  EXPECT_THAT(DaysFromSunday(), ElementsAre(0, 1));

  TrainAt(kWednesday + days(1));
  // Thursday is ahead of the clock, which TrainAt put back to Wednesday, so its place stays false.
  EXPECT_THAT(DBTraining::WeekdayAnalysis(), ElementsAre(true, true, false, false, false, false, false));
}

TEST_F(DBTrainingTest, ADayFromTheCloudKeepsItsLocalDate) {
  // Monday evening and Monday morning here.
  const auto rows = DeserializeObject<std::vector<DBTraining>>(
      R"([{"Completed":"2025-03-11T03:00:00"}, {"Completed":"2025-03-10T16:00:00Z"}, {"Completed":null}])");
  ASSERT_TRUE(rows && DBTraining::Insert(*rows));
  // Text without a zone is UTC, so 03:00 on the 11th is 20:00 on Monday here. Both Monday rows
  // merge into one at local noon, 19:00 UTC, and the null one is left out.
  EXPECT_EQ(SerializeObject(DBTraining::Data()), R"([{"Completed":"2025-03-10T19:00:00"}])");
  EXPECT_EQ(DBTraining::Data().front(), rows->front());
}

TEST_F(DBTrainingTest, OldWeekFlagsBecomeRowsOnceAndAFailedMoveLosesNothing) {
  TrainAt(kSunday - days(9) + 22h);
  engine->clock.SetUtc(Calendar::ToUtc(kSunday + days(2) + 20h));
  auto& training = *TrainingDataManager::Instance();
  training.model.dailyTrainingStatus = {true, true, false, true};
  training.model.streakDayCount = 4;

  const auto run = [](const char* sql) { DataServer::DbManager().Write([&](SQLite::Database& db) { db.exec(sql); }); };
  run("CREATE TRIGGER Fail BEFORE INSERT ON DBTraining BEGIN SELECT RAISE(ABORT, 'no'); END");
  // With every insert failing, the old row must survive and the week flags must remain for the
  // next try.
  training.MigrateToDBTraining();
  EXPECT_THAT(DaysFromSunday(), ElementsAre(-9));

  run("DROP TRIGGER Fail");
  training.MigrateToDBTraining();
  EXPECT_THAT(DaysFromSunday(), ElementsAre(-9, -1, 0, 1));
  EXPECT_EQ(TezUserInfoModel::Load().DBTrainingMigratedAt, UtcNow());

  // Once the migration is stamped, the flags give no more rows, even for an empty table.
  DBTraining::DeleteAll();
  training.MigrateToDBTraining();
  EXPECT_THAT(DaysFromSunday(), ElementsAre());
}

}  // namespace
}  // namespace tez
