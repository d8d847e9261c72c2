/*
 * Checks how Calendar converts between local time and UTC by setting one time zone after another,
 * turning a wall-clock reading into an instant and asking for the date of that instant again.
 */
#include "platform/device/Calendar.h"

#include <gtest/gtest.h>

#include "support/Sandbox.h"

namespace tez {
namespace {

using namespace std::chrono;

struct CalendarTest : testing::Test, Sandbox {};

TEST_F(CalendarTest, ReadsWallClocksAcrossTheirChanges) {
  const struct {
    const char* zone;
    year_month_day date;
    minutes reading;
    minutes utc;
  } cases[] = {
      {"Asia/Kathmandu", 2025y / 3 / 12, 0h, -5h - 45min},
      {"Pacific/Kiritimati", 2025y / 3 / 12, 12h, -2h},
      {"Europe/Paris", 2025y / 3 / 30, 0h, -1h},
      {"Europe/Paris", 2025y / 3 / 30, 12h, 10h},
      {"Europe/Paris", 2025y / 10 / 26, 2h + 30min, 30min},  // shown twice
      {"America/Havana", 2025y / 3 / 9, 0h, 5h},             // a midnight that is skipped
      {"America/Santiago", 2025y / 4 / 6, 0h, 4h},           // a midnight that is put off by an hour
  };
  for (const auto& [zone, date, reading, utc] : cases) {
    SCOPED_TRACE(zone);
    ASSERT_TRUE(Calendar::SetTimeZone(zone));
    const UtcTime instant = Calendar::ToUtc(local_days(date) + reading);
    // Both times count from midnight of the same date: in Kathmandu, midnight is 5:45 earlier in
    // UTC, so -345 minutes are expected.
    EXPECT_EQ((instant - sys_days(date)) / 1min, utc.count());
    EXPECT_EQ(Calendar::DateOf(instant), local_days(date));
    // One tick before midnight belongs to the day before; one tick before any other reading is
    // still the same day.
    EXPECT_EQ(Calendar::DateOf(instant - Ticks(1)), local_days(date) - days(reading == 0h ? 1 : 0));
  }
  EXPECT_FALSE(Calendar::SetTimeZone("Middle/Nowhere"));
}

}  // namespace
}  // namespace tez
