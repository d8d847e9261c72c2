#pragma once

#include <SQLiteCpp/Database.h>

#include "AccountFixture.h"
#include "support/Loopback.h"

namespace tez {

// Devices that share a real server process.
class ServerFixture : public AccountFixture {
 protected:
  // The engine's workers use Qt, so they end first.
  ~ServerFixture() override { engine.reset(); }

  void Serve(const std::vector<std::string>& options = {}) {
    serverOptions = options;
    ASSERT_TRUE(server.Start(options)) << server.Log();
    site["serverUrl"] = server.url;
  }

  // Backs the server's database up while it runs, as an operator does, and returns the copy.
  std::filesystem::path BackUp(const std::string& name) const {
    const std::filesystem::path copy = scratch.path / name;
    std::filesystem::remove(copy);
    SQLite::Database database((server.directory / "accounts.db").string(), SQLite::OPEN_READONLY);
    database.exec("VACUUM INTO '" + copy.string() + "'");
    return copy;
  }

  // Stops the server, puts that copy back in place of its database, and starts it again on the same address.
  void Restore(const std::filesystem::path& copy) {
    ASSERT_EQ(server.Stop(), 0) << server.Log();
    const std::filesystem::path database = server.directory / "accounts.db";
    for (const char* journal : {"-wal", "-shm", "-journal"}) std::filesystem::remove(database.string() + journal);
    std::filesystem::copy_file(copy, database, std::filesystem::copy_options::overwrite_existing);
    ASSERT_TRUE(server.Start(serverOptions)) << server.Log();
  }

  const std::shared_ptr<void> qt = StartQt();
  ServerProcess server{scratch.path / "server"};

 private:
  std::vector<std::string> serverOptions;
};

}  // namespace tez
