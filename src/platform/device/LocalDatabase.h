#pragma once

#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/device/StorageProblem.h"

namespace SQLite {
class Database;
}

namespace tez {

// A SQLite file in the data directory, private to the user. What is committed survives the death of the process, and
// committing does not wait for the disk.
//
// The game goes on whatever happens to the file, and the player is told. One that cannot be opened is renamed and a
// new one begun; when the disk is to blame, the file is left alone and this run keeps its data in memory.
class LocalDatabase {
 public:
  using Work = std::function<void(SQLite::Database&)>;

  // `schema` is the SQL that fills a new file.
  LocalDatabase(std::string_view fileName, const std::string& schema);
  ~LocalDatabase();

  // False after a database error.
  bool Read(const Work& work);
  // The same in one transaction, which an error rolls back.
  bool Write(const Work& work);
  // Waits until everything is on the disk, and leaves no copy of deleted rows in the journal.
  void Flush();

 private:
  void Open(const std::filesystem::path& file, const std::string& schema);
  void Recover(const std::exception& error, const std::string& schema);
  bool Attempt(const Work& work, StorageProblem problem);

  const std::filesystem::path path;
  std::unique_ptr<SQLite::Database> connection;
};

}  // namespace tez
