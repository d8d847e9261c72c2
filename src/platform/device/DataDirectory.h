#pragma once

#include <filesystem>
#include <stdexcept>

namespace tez {

// Its message is one line for the player.
class DataDirectoryError : public std::runtime_error {
  using runtime_error::runtime_error;
};

// Another instance of the game holds the directory.
class DataDirectoryInUse final : public DataDirectoryError {
  using DataDirectoryError::DataDirectoryError;
};

// The claim of this process on a data directory. It ends with this object or with the process, however that dies.
class DataDirectory {
 public:
  // "tezmind" in the user's XDG data directory. Throws DataDirectoryError when the user has no home.
  static std::filesystem::path Default();

  // Makes the directory, private to the user, if it is missing. Throws DataDirectoryError when it cannot be written to
  // or another instance holds it.
  explicit DataDirectory(const std::filesystem::path& directory);
  DataDirectory(const DataDirectory&) = delete;
  DataDirectory& operator=(const DataDirectory&) = delete;
  ~DataDirectory();

  // Absolute.
  const std::filesystem::path path;

 private:
  const int lockFile;
};

}  // namespace tez
