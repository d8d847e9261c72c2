#pragma once

#include <mutex>

#include "core/Singleton.h"
#include "platform/device/LocalDatabase.h"

namespace tez {

// The database of scores and training days. The file is opened on a thread from the moment the server is made, and
// brought up to date on first use.
class DataServer : public Singleton<DataServer> {
 public:
  static constexpr int latestDBVersion = 2;

  // Up to date. Throws std::logic_error once the application is quitting.
  static LocalDatabase& DbManager();

  DataServer();

  // -1 when the database does not say.
  int DbVersion();
  void UpgradeDatabase();

 private:
  LocalDatabase database;
  std::once_flag upToDate;
};

}  // namespace tez
