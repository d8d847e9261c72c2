#pragma once

#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/device/StorageProblem.h"
#include "platform/scene/Ahead.h"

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

  enum class Opening { Now, Ahead };

  // `schema` is the SQL that fills a new file. Opened `Ahead`, the file is opened and checked on a thread of its own,
  // which the first use waits for; what went wrong on the way is told to the player then, on the thread that uses it.
  LocalDatabase(std::string_view fileName, const std::string& schema, Opening opening = Opening::Now);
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
  void OpenOrRecover(const std::string& schema);
  bool Attempt(const Work& work, StorageProblem problem);
  void Tell(StorageProblem problem, const std::filesystem::path& where, const std::string& reason);
  // Until the file is open; then tells what went wrong while opening it.
  void AwaitOpening();

  struct Problem {
    StorageProblem problem;
    std::filesystem::path where;
    std::string reason;
  };

  const std::filesystem::path path;
  std::unique_ptr<SQLite::Database> connection;
  // While the file opens ahead: the problems that its first use tells.
  std::vector<Problem> untold;
  bool deferTelling = false;
  std::once_flag told;
  Ahead<> opening;
};

}  // namespace tez
