/*
 * Stores finished games in a SQLite table and answers questions about them. Reads go through
 * Query, which adds clauses to one fixed SELECT. Writes pass a function to the database's Write,
 * so that helpers such as AddRows and DeleteRows can be combined in one change. Purge, SelectKept
 * and GetHighScore must agree on which row is a game's best.
 */
#include "data/database/DBScore.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <SQLiteCpp/VariadicBind.h>

#include <algorithm>

#include "core/DateText.h"
#include "data/database/DataServer.h"
#include "data/training/TrainingDataManager.h"
#include "platform/device/Calendar.h"

namespace tez {
namespace {

// The clauses become part of the SQL text, so they must be fixed strings; values are bound as int,
// in the order of the question marks. The column numbers below follow the SELECT list.
template <class... Values>
std::vector<DBScore> Query(const std::string& clauses, Values... values) {
  std::vector<DBScore> scores;
  DataServer::DbManager().Read([&](SQLite::Database& db) {
    SQLite::Statement row(db,
                          "SELECT gameTypeId, difficulty, score, timestamp, isSync, scoreId FROM DBScore " + clauses);
    if constexpr (sizeof...(values) > 0) SQLite::bind(row, static_cast<int>(values)...);
    while (row.executeStep()) {
      scores.push_back({.gameTypeId = static_cast<TezGameType>(row.getColumn(0).getInt()),
                        .difficulty = row.getColumn(1).getInt(),
                        .score = row.getColumn(2).getInt(),
                        .timestamp = ParseDateTime(row.getColumn(3).getText()),
                        .isSync = row.getColumn(4).getInt() != 0,
                        .scoreId = row.getColumn(5).getInt()});
    }
  });
  return scores;
}

void AddRows(SQLite::Database& db, std::span<const DBScore> scores) {
  SQLite::Statement insert(db, "INSERT INTO DBScore (gameTypeId, difficulty, score, timestamp) VALUES (?, ?, ?, ?)");
  for (const DBScore& row : scores) {
    SQLite::bind(insert, static_cast<int>(row.gameTypeId), row.difficulty, row.score,
                 ToSqlText(row.timestamp.value_or(UtcNow())));
    insert.exec();
    insert.reset();
  }
}

bool InsertRows(std::span<const DBScore> scores) {
  return DataServer::DbManager().Write([&](SQLite::Database& db) { AddRows(db, scores); });
}

void DeleteRows(SQLite::Database& db) {
  CustomDebug::Log("Delete all data from DBScore");
  db.exec("DELETE FROM DBScore");
}

std::optional<DBScore> First(const std::vector<DBScore>& rows) {
  return rows.empty() ? std::nullopt : std::optional(rows.front());
}

}  // namespace

// Views this object as a span of one. Unlike the overload below, it does not recompute the brain
// quotient.
bool DBScore::Insert() const { return InsertRows({this, 1}); }

bool DBScore::Insert(std::span<const DBScore> scores) {
  if (scores.empty()) return true;
  if (!InsertRows(scores)) return false;
  if (auto* training = TrainingDataManager::Instance()) training->UpdateBrainQuotient();
  return true;
}

bool DBScore::Purge(int n) {
  CustomDebug::Log("Purging scores...");
  const bool purged = DataServer::DbManager().Write([&](SQLite::Database& db) {
    // Both numberings end in scoreId, so that exactly one row per game has rank 1. With n = 2 and
    // scores 50, 70, 90, 60 from newest to oldest, the 90 has age 3 but rank 1 and stays, while
    // the 60 has age 4 and rank 3 and goes.
    SQLite::Statement purge(db, R"(
      DELETE FROM DBScore WHERE scoreId IN (
        SELECT scoreId FROM (
          SELECT scoreId,
                 row_number() OVER (PARTITION BY gameTypeId ORDER BY timestamp DESC, scoreId DESC) AS age,
                 row_number() OVER (PARTITION BY gameTypeId ORDER BY score DESC, timestamp DESC, scoreId DESC) AS rank
          FROM DBScore)
        WHERE age > ? AND rank > 1))");
    purge.bind(1, n);
    purge.exec();
  });
  if (purged) CustomDebug::Log("DONE Purging scores");
  return purged;
}

bool DBScore::DeleteAll() { return DataServer::DbManager().Write(DeleteRows); }

bool DBScore::ReplaceAll(std::span<const DBScore> scores) {
  const bool replaced = DataServer::DbManager().Write([&](SQLite::Database& db) {
    DeleteRows(db);
    AddRows(db, scores);
  });
  if (replaced) TrainingDataManager::Instance()->UpdateBrainQuotient();
  return replaced;
}

std::vector<DBScore> DBScore::Select(TezGameType gameTypeId, int n) {
  // SQLite takes a negative LIMIT as none. scoreId settles the order of games with the same
  // timestamp.
  return Query("WHERE gameTypeId = ? ORDER BY timestamp DESC, scoreId DESC LIMIT ?", gameTypeId, n);
}

std::vector<DBScore> DBScore::Select(int n, std::vector<TezGameType> gameTypeIds) {
  if (gameTypeIds.empty()) gameTypeIds = SelectAllGameTypeIDs();
  std::vector<DBScore> scores;
  for (const TezGameType game : gameTypeIds) std::ranges::copy(Select(game, n), std::back_inserter(scores));
  return scores;
}

std::vector<DBScore> DBScore::SelectKept(int n) {
  std::vector<DBScore> scores;
  for (const TezGameType game : SelectAllGameTypeIDs()) {
    const std::vector<DBScore> newest = Select(game, n);
    std::ranges::copy(newest, std::back_inserter(scores));
    // The search compares by Identity, which ignores scoreId, so the best is left out when an
    // equal play is already among the newest. With n = 2 and 50, 70, 90, 60, newest first, the
    // result is 50, 70, 90.
    if (const auto best = GetHighScore(game); best && std::ranges::find(newest, *best) == newest.end()) {
      scores.push_back(*best);
    }
  }
  return scores;
}

std::vector<TezGameType> DBScore::SelectAllGameTypeIDs() {
  std::vector<TezGameType> games;
  for (const DBScore& row : Query("GROUP BY gameTypeId ORDER BY min(scoreId)")) games.push_back(row.gameTypeId);
  return games;
}

std::vector<DBScore> DBScore::SelectAll() { return Query("ORDER BY scoreId"); }

std::optional<DBScore> DBScore::GetLastScore(TezGameType gameTypeId) { return First(Select(gameTypeId, 1)); }

std::optional<DBScore> DBScore::GetHighScore(TezGameType gameTypeId) {
  // The order must match that of rank in Purge, or Purge could delete the row that this returns.
  return First(Query("WHERE gameTypeId = ? ORDER BY score DESC, timestamp DESC, scoreId DESC LIMIT 1", gameTypeId));
}

int DBScore::ScoreCount(TezGameType gameTypeId) { return static_cast<int>(Select(gameTypeId).size()); }

std::vector<int> DBScore::GetScores(TezGameType gameTypeId, int n) {
  std::vector<int> scores;
  for (const DBScore& row : Select(gameTypeId, n)) scores.push_back(row.score);
  return scores;
}

int DBScore::GetCommonHourPlayed(bool local) {
  using namespace std::chrono;
  std::vector<int> played;
  std::array<int, 24> games{};
  for (const DBScore& row : SelectAll()) {
    if (!row.timestamp) continue;
    const Ticks time = local ? Calendar::ToLocal(*row.timestamp).time_since_epoch() : row.timestamp->time_since_epoch();
    // Subtracting the start of the day leaves the time since midnight: 13:45 gives 13. floor
    // rounds down even before 1970, which keeps the index within 0 to 23.
    played.push_back(static_cast<int>(floor<hours>(time - floor<days>(time)).count()));
    ++games[played.back()];
  }
  // The search runs over the played hours in table order and takes the first maximum. For 20, 9,
  // 9, 20 both hours count two games, and the result is 20.
  return played.empty() ? 0 : *std::ranges::max_element(played, {}, [&](int hour) { return games[hour]; });
}

}  // namespace tez
