/*
 * Records finished trainings as rows and treats them as a set of local days: Data reads the rows,
 * DatesOf reduces them to days, and DBTrainingUtility works out streak and week from that. Purge
 * relies on the days last given to SetBackedUp, which live in memory, so it deletes nothing before
 * that call.
 */
#include "data/database/DBTraining.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include "core/DateText.h"
#include "data/database/DBTrainingUtility.h"
#include "data/database/DataServer.h"

namespace tez {
namespace {

struct BackedUp {
  std::set<LocalDate> dates;
};

void InsertRow(SQLite::Database& db, UtcTime completed) {
  SQLite::Statement insert(db, "INSERT INTO DBTraining (Completed) VALUES (?)");
  insert.bind(1, ToSqlText(completed));
  insert.exec();
}

// Noon keeps its date through clock changes and most travel.
void InsertAtNoon(SQLite::Database& db, const std::set<LocalDate>& dates) {
  for (const LocalDate date : dates) InsertRow(db, Calendar::ToUtc(date + std::chrono::hours(12)));
}

std::set<LocalDate> DatesOf(std::span<const DBTraining> rows) {
  std::set<LocalDate> dates;
  for (const DBTraining& row : rows) {
    // A row without a time has no date and is passed over; several rows of one day become one.
    if (const auto date = row.Date()) dates.insert(*date);
  }
  return dates;
}

}  // namespace

std::optional<LocalDate> DBTraining::Date() const {
  if (!Completed) return std::nullopt;
  return Calendar::DateOf(*Completed);
}

bool DBTraining::TrainingCompleted() {
  return DataServer::DbManager().Write([](SQLite::Database& db) { InsertRow(db, UtcNow()); });
}

bool DBTraining::Insert(std::span<const DBTraining> trainings) {
  return DataServer::DbManager().Write([&](SQLite::Database& db) { InsertAtNoon(db, DatesOf(trainings)); });
}

bool DBTraining::ReplaceAll(const std::set<LocalDate>& dates) {
  return DataServer::DbManager().Write([&](SQLite::Database& db) {
    db.exec("DELETE FROM DBTraining");
    InsertAtNoon(db, dates);
  });
}

void DBTraining::SetBackedUp(std::span<const DBTraining> trainings) { Global<BackedUp>().dates = DatesOf(trainings); }

bool DBTraining::Purge() {
  const LocalDate sunday = DBTrainingUtility::SundayOf(Calendar::Today());
  const std::set<LocalDate>& backedUp = Global<BackedUp>().dates;
  // The rows are read while the capture is made, before Write begins, so that this read is not
  // nested inside the write.
  return DataServer::DbManager().Write([&, rows = Data()](SQLite::Database& db) {
    for (const DBTraining& row : rows) {
      const std::optional<LocalDate> date = row.Date();
      // If Sunday is the 7th, a backed-up row of the 6th goes and one of the 7th stays. Rows whose
      // date is unknown are kept too.
      if (!date || *date >= sunday || !backedUp.contains(*date)) continue;
      SQLite::Statement purge(db, "DELETE FROM DBTraining WHERE TrainingID = ?");
      purge.bind(1, row.TrainingID);
      purge.exec();
    }
  });
}

bool DBTraining::DeleteAll() {
  CustomDebug::Log("Delete all data from DBTraining");
  // Done first: should the deletion then fail, the rows count as not backed up and Purge keeps
  // them.
  SetBackedUp({});
  return ReplaceAll({});
}

std::vector<DBTraining> DBTraining::Data() {
  std::vector<DBTraining> rows;
  DataServer::DbManager().Read([&](SQLite::Database& db) {
    SQLite::Statement row(db, "SELECT Completed, TrainingID FROM DBTraining");
    while (row.executeStep()) rows.push_back({ParseDateTime(row.getColumn(0).getText()), row.getColumn(1).getInt()});
  });
  return rows;
}

std::set<LocalDate> DBTraining::Dates() { return DatesOf(Data()); }

int DBTraining::CalculateStreak() { return StreakAndWeek().streak; }

std::array<bool, 7> DBTraining::WeekdayAnalysis() {
  return DBTrainingUtility::WeekdayAnalysis(Dates(), Calendar::Today());
}

DBTraining::Week DBTraining::StreakAndWeek() {
  // One set and one today serve both results, so they cannot disagree when midnight passes between
  // them.
  const std::set<LocalDate> dates = Dates();
  const LocalDate today = Calendar::Today();
  const Week week{DBTrainingUtility::Streak(dates, today), DBTrainingUtility::WeekdayAnalysis(dates, today)};
  // Only what lies before this week goes.
  if (week.streak == 0 && !dates.empty()) Purge();
  return week;
}

}  // namespace tez
