/*
 * Keeps one SQLite connection, on the file if possible, else on a fresh file after setting the old
 * one aside, else in memory. Opening runs in the constructor or, with Opening::Ahead, as a job of
 * its own. Read, Write and Flush go through Attempt, which first waits for that job and passes on
 * the problems it queued in `untold`. SQLite's failures during later work are told to the player
 * and returned as false.
 */
#include "platform/device/LocalDatabase.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <exception>
#include <utility>

#include "platform/scene/Engine.h"
#include "platform/scene/EngineLog.h"

namespace tez {
namespace {

namespace fs = std::filesystem;

constexpr auto kInMemory = ":memory:";

// SQLite gives the journal the permissions of the file.
void MakePrivate(const fs::path& path) {
  constexpr mode_t kOwnerOnly = S_IRUSR | S_IWUSR;
  // O_EXCL tells a new file from an old one: a new one is private from its first moment, an old
  // one is made so by chmod.
  if (const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kOwnerOnly); file >= 0) {
    close(file);
  } else if (std::error_code ignored; fs::is_regular_file(path, ignored)) {
    chmod(path.c_str(), kOwnerOnly);
  }
}

// A full disk, a failed read or write, a lock or a lack of memory says nothing against the
// contents, so the file then stays where it is.
bool IsFileToBlame(const std::exception& error) {
  const auto* failure = dynamic_cast<const SQLite::Exception*>(&error);
  const int code = failure ? failure->getErrorCode() : SQLITE_ERROR;
  return code != SQLITE_FULL && code != SQLITE_IOERR && code != SQLITE_BUSY && code != SQLITE_NOMEM;
}

// Renames the file with its journal, to a name that nothing has yet.
fs::path SetAside(const fs::path& path) {
  fs::path aside;
  // The empty path makes the loop run once; if "x.damaged-1" exists, the next turn tries
  // "x.damaged-2".
  for (int number = 1; aside.empty() || fs::exists(aside); ++number) {
    aside = fmt::format("{}.damaged-{}", path.string(), number);
  }
  fs::rename(path, aside);
  // The journal may hold commits that the file lacks, and a new database under the old name must
  // not find it.
  for (const std::string journal : {"-wal", "-journal"}) {
    if (fs::exists(path.string() + journal)) fs::rename(path.string() + journal, aside.string() + journal);
  }
  return aside;
}

}  // namespace

LocalDatabase::LocalDatabase(std::string_view fileName, const std::string& schema, Opening opening)
    : path(Engine::Current().dataDir / fileName) {
  if (opening == Opening::Ahead) {
    // Set before the job starts, because Tell reads it from within the job.
    deferTelling = true;
    this->opening = Ahead<>([this, schema] { OpenOrRecover(schema); });
  } else {
    OpenOrRecover(schema);
  }
}

LocalDatabase::~LocalDatabase() {
  if (!opening.Started()) return;
  opening.Wait();
  // Never used: there is no one left to tell but the log.
  for (const Problem& problem : untold)
    EngineLog::Write(LogLevel::Error, problem.where.string() + ": " + problem.reason);
}

void LocalDatabase::OpenOrRecover(const std::string& schema) {
  try {
    Open(path, schema);
  } catch (const SQLite::Exception& error) {
    Recover(error, schema);
  }
}

void LocalDatabase::AwaitOpening() {
  if (!opening.Started()) return;
  // When several threads make the first use together, one does the telling and the others wait for
  // it. `untold` is read only after Wait, when the job no longer adds to it.
  std::call_once(told, [this] {
    opening.Wait();
    deferTelling = false;
    for (const Problem& problem : std::exchange(untold, {})) TellPlayer(problem.problem, problem.where, problem.reason);
  });
  // What made opening fail altogether fails every use, as it would have failed the constructor.
  opening.Get();
}

void LocalDatabase::Tell(StorageProblem problem, const fs::path& where, const std::string& reason) {
  if (deferTelling) {
    untold.push_back({problem, where, reason});
  } else {
    TellPlayer(problem, where, reason);
  }
}

void LocalDatabase::Open(const fs::path& file, const std::string& schema) {
  if (file != kInMemory) MakePrivate(file);
  // Without OPEN_CREATE, SQLite makes no file itself: MakePrivate has to come first.
  auto database = std::make_unique<SQLite::Database>(file.string(), SQLite::OPEN_READWRITE);
  // Closing a damaged file must not fold the journal into it.
  sqlite3_db_config(database->getHandle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  // An exclusive connection needs no shared-memory file, so it also opens on a full disk.
  database->exec("PRAGMA locking_mode = EXCLUSIVE");
  if (const std::string verdict = database->execAndGet("PRAGMA quick_check(1)"); verdict != "ok") {
    // The code SQLITE_CORRUPT makes IsFileToBlame true, so Recover sets the file aside.
    throw SQLite::Exception(verdict, SQLITE_CORRUPT);
  }
  sqlite3_db_config(database->getHandle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);

  database->exec("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA secure_delete = ON");
  // Only a database without any table gets the schema. The transaction leaves it empty if the
  // schema fails halfway, so the next opening runs it again.
  if (database->execAndGet("SELECT count(*) FROM sqlite_schema").getInt() == 0) {
    SQLite::Transaction transaction(*database);
    database->exec(schema);
    transaction.commit();
  }
  // Taken over only when all has succeeded. An exception before this closes the file, and Recover
  // can then rename it.
  connection = std::move(database);
}

void LocalDatabase::Recover(const std::exception& error, const std::string& schema) {
  try {
    if (IsFileToBlame(error) && fs::exists(path)) {
      // SetAside runs before Tell, being its argument. If renaming throws, the player hears only
      // of the Unwritable problem below, and the database goes to memory.
      Tell(StorageProblem::SetAside, SetAside(path), error.what());
      Open(path, schema);
      return;
    }
    Tell(StorageProblem::Unwritable, path, error.what());
  } catch (const std::runtime_error& nextError) {
    Tell(StorageProblem::Unwritable, path, nextError.what());
  }
  // What is written here lasts only as long as the connection. An exception from this last try
  // leaves OpenOrRecover.
  Open(kInMemory, schema);
}

bool LocalDatabase::Attempt(const Work& work, StorageProblem problem) {
  AwaitOpening();
  try {
    work(*connection);
    return true;
  } catch (const SQLite::Exception& error) {
    TellPlayer(problem, path, error.what());
    return false;
  }
}

bool LocalDatabase::Read(const Work& work) { return Attempt(work, StorageProblem::Unreadable); }

bool LocalDatabase::Write(const Work& work) {
  const auto inTransaction = [&](SQLite::Database& database) {
    // If the work throws, the transaction is rolled back on the way out, before Attempt tells the
    // player.
    SQLite::Transaction transaction(database);
    work(database);
    transaction.commit();
  };
  return Attempt(inTransaction, StorageProblem::Unwritable);
}

void LocalDatabase::Flush() {
  // Through Attempt and not Write, since SQLite cannot checkpoint inside a write transaction.
  // TRUNCATE moves the journal's contents into the file and cuts the journal to zero bytes.
  Attempt([](SQLite::Database& database) { database.exec("PRAGMA wal_checkpoint(TRUNCATE)"); },
          StorageProblem::Unwritable);
}

}  // namespace tez
