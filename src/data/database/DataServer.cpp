/*
 * Hands out the score database after one check of its version, which upgrades version 1 to 2.
 */
#include "data/database/DataServer.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include <charconv>
#include <stdexcept>

#include "platform/device/Resources.h"

namespace tez {

LocalDatabase& DataServer::DbManager() {
  DataServer* server = Instance();
  if (!server) throw std::logic_error("Make sure that the database component is present in the current scene");
  // Other threads wait here until the first has finished. UpgradeDatabase uses the member
  // directly, because a call to DbManager from inside would wait on itself.
  std::call_once(server->upToDate, [server] { server->UpgradeDatabase(); });
  return server->database;
}

DataServer::DataServer()
    : database("scores.db", Resources::Read("database/schema.sql").value(), LocalDatabase::Opening::Ahead) {}

int DataServer::DbVersion() {
  std::string text;
  database.Read([&](SQLite::Database& db) {
    SQLite::Statement row(db, "SELECT SettingValue FROM DBSetting WHERE SettingName = 'version'");
    if (row.executeStep()) text = row.getColumn(0).getString();
  });
  std::int16_t version = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), version);
  // The whole text must be a number: an empty one fails to parse and "2a" stops at the a, and both
  // give -1. The end can be read because a std::string closes with a null character.
  return error == std::errc{} && *end == '\0' ? version : -1;
}

void DataServer::UpgradeDatabase() {
  const int version = DbVersion();
  CustomDebug::Log("Database is currently at version {}", version);
  if (version == latestDBVersion) {
    CustomDebug::Log("Database is current");
  } else if (version == 1) {
    CustomDebug::Log("Upgrading to version 2...");
    // The table and the version number change in one write, so that a failure leaves version 1 and
    // the next run tries again.
    const bool upgraded = database.Write([](SQLite::Database& db) {
      db.exec(
          "CREATE TABLE IF NOT EXISTS [DBTraining] (TrainingID INTEGER NOT NULL PRIMARY KEY, "
          "Completed DATETIME NOT NULL DEFAULT(CURRENT_TIMESTAMP) )");
      db.exec("UPDATE DBSetting SET SettingValue = '2' WHERE SettingName = 'version'");
    });
    if (upgraded) CustomDebug::Log("Upgraded database to version 2");
  } else {
    CustomDebug::LogError("could not determine the database version: {}", version);
  }
}

}  // namespace tez
