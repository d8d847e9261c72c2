#pragma once

#include "core/Singleton.h"
#include "platform/device/LocalDatabase.h"

namespace tez {

// The database of scores and training days, opened and brought up to date on first use.
class DataServer : public Singleton<DataServer> {
 public:
  static constexpr int latestDBVersion = 2;

  // Throws std::logic_error once the application is quitting.
  static LocalDatabase& DbManager();

  DataServer();

  // -1 when the database does not say.
  int DbVersion();
  void UpgradeDatabase();

 private:
  void Awake() override { UpgradeDatabase(); }

  LocalDatabase database;
};

}  // namespace tez
