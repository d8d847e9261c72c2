#pragma once

#include <array>
#include <compare>
#include <optional>
#include <set>
#include <span>
#include <vector>

#include "core/Members.h"
#include "platform/device/Calendar.h"

namespace tez {

// A day on which the player finished the training, and the table of them. A change that returns false has left the
// table as it was, and the player has been told.
struct DBTraining {
  std::optional<UtcTime> Completed;
  int TrainingID = 0;

  // Adds a row for now.
  static bool TrainingCompleted();
  // Adds each day of these rows once, at local noon.
  static bool Insert(std::span<const DBTraining> trainings);
  // Makes these days, at local noon, the only rows.
  static bool ReplaceAll(const std::set<LocalDate>& dates);
  // The days that the account was last seen to hold. None at the start of a run.
  static void SetBackedUp(std::span<const DBTraining> trainings);
  // Deletes the rows from before this week, but only those that are backed up: a day trained offline may be the missing
  // link in the streak of another device.
  static bool Purge();
  static bool DeleteAll();

  static std::vector<DBTraining> Data();
  static std::set<LocalDate> Dates();

  // The number of days in a row, up to today or yesterday. Finding none purges the table.
  static int CalculateStreak();
  // The days trained this week, Sunday first.
  static std::array<bool, 7> WeekdayAnalysis();
  // Both of the above from one read of the table.
  struct Week {
    int streak = 0;
    std::array<bool, 7> trained{};
  };
  static Week StreakAndWeek();

  // Rows of one local day are the same training day.
  std::optional<LocalDate> Date() const;
  bool operator==(const DBTraining& other) const { return Date() == other.Date(); }
  std::weak_ordering operator<=>(const DBTraining& other) const { return Date() <=> other.Date(); }

  static void Members(auto& self, auto&& member) { member("Completed", self.Completed, WithoutZone{}); }
};

}  // namespace tez
