/*
 * Prepares the directory, then holds an flock on a file named "lock" inside it for as long as the
 * object lives. The lock decides whether another instance runs, not the presence of the file,
 * which stays behind.
 */
#include "platform/device/DataDirectory.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>

namespace tez {
namespace {

namespace fs = std::filesystem;

DataDirectoryError Unwritable(const fs::path& path, std::error_code reason) {
  return DataDirectoryError(
      fmt::format("Cannot write to the data directory \"{}\": {}", path.string(), reason.message()));
}

std::error_code LastError() { return {errno, std::generic_category()}; }

fs::path Prepare(const fs::path& directory) {
  std::error_code error;
  fs::path path = fs::absolute(directory, error);
  // create_directories is true only when it made something, so a directory that was already there
  // keeps its permissions.
  if (!error && fs::create_directories(path, error)) fs::permissions(path, fs::perms::owner_all, error);
  if (!error && access(path.c_str(), W_OK | X_OK) != 0) error = LastError();
  if (error) throw Unwritable(directory, error);
  return path;
}

int Lock(const fs::path& path) {
  // O_CLOEXEC keeps programs started from here from inheriting the descriptor, and with it the
  // lock, beyond the end of the game.
  const int file = open((path / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (file < 0) throw Unwritable(path, LastError());
  if (flock(file, LOCK_EX | LOCK_NB) == 0) return file;

  // Taken before close, which may overwrite errno.
  const std::error_code error = LastError();
  close(file);
  if (error != std::errc::operation_would_block) throw Unwritable(path, error);
  throw DataDirectoryInUse(fmt::format("Tezmind is already running on the data directory \"{}\"", path.string()));
}

fs::path FromEnvironment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

}  // namespace

fs::path DataDirectory::Default() {
  // An unset variable gives an empty path, which is not absolute, so it is passed over just as a
  // relative one is.
  if (const fs::path data = FromEnvironment("XDG_DATA_HOME"); data.is_absolute()) return data / "tezmind";
  if (const fs::path home = FromEnvironment("HOME"); home.is_absolute()) return home / ".local/share/tezmind";
  throw DataDirectoryError("Neither XDG_DATA_HOME nor HOME is set: name a data directory with --data-dir");
}

// Members are initialised in the order of their declaration: `path` must stay declared before
// `lockFile`.
DataDirectory::DataDirectory(const fs::path& directory) : path(Prepare(directory)), lockFile(Lock(path)) {}

DataDirectory::~DataDirectory() { close(lockFile); }

}  // namespace tez
