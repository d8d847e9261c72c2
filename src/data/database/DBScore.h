#pragma once

#include <compare>
#include <optional>
#include <span>
#include <tuple>
#include <vector>

#include "catalogue/TezGameType.h"
#include "core/Members.h"
#include "platform/scene/Clock.h"

namespace tez {

// One finished game, and the table of them. A change that returns false has left the table as it was, and the player
// has been told.
struct DBScore {
  TezGameType gameTypeId = TezGameType::Template;
  // The level at the start of the game.
  int difficulty = 0;
  int score = 0;
  // The table keeps whole seconds, and dates a row that has none.
  std::optional<UtcTime> timestamp;
  bool isSync = false;
  int scoreId = 0;

  bool Insert() const;
  // All or none. Recomputes the brain quotient.
  static bool Insert(std::span<const DBScore> scores);
  // Keeps the n newest rows of each game, and its best.
  static bool Purge(int n);
  static bool DeleteAll();
  // In one transaction. Recomputes the brain quotient.
  static bool ReplaceAll(std::span<const DBScore> scores);

  // Newest first; all of them for a negative n.
  static std::vector<DBScore> Select(TezGameType gameTypeId, int n = -1);
  // The n newest of each of the games in turn; without games, of every game that has rows.
  static std::vector<DBScore> Select(int n, std::vector<TezGameType> gameTypeIds = {});
  // What Purge keeps: for each game that has rows, its n newest, and then its best when that is older.
  static std::vector<DBScore> SelectKept(int n);
  static std::vector<TezGameType> SelectAllGameTypeIDs();
  static std::vector<DBScore> SelectAll();

  static std::optional<DBScore> GetLastScore(TezGameType gameTypeId);
  // Of equal scores, the newest.
  static std::optional<DBScore> GetHighScore(TezGameType gameTypeId);
  static int ScoreCount(TezGameType gameTypeId);
  static bool HasBeenPlayed(TezGameType gameTypeId) { return ScoreCount(gameTypeId) > 0; }
  // The n newest scores, newest first.
  static std::vector<int> GetScores(TezGameType gameTypeId, int n);
  // The hour of the day with the most games; 0 without any.
  static int GetCommonHourPlayed(bool local);

  // The same play on two devices is one row, whatever its keys.
  auto Identity() const { return std::tuple(timestamp, gameTypeId, difficulty, score); }
  bool operator==(const DBScore& other) const { return Identity() == other.Identity(); }
  std::weak_ordering operator<=>(const DBScore& other) const { return Identity() <=> other.Identity(); }

  static void Members(auto& self, auto&& member) {
    member("gameTypeId", self.gameTypeId);
    member("difficulty", self.difficulty);
    member("score", self.score);
    member("timestamp", self.timestamp, TezDateTimeConverter{});
    member("isSync", self.isSync);
  }
};

}  // namespace tez
