#pragma once

#include <optional>
#include <stop_token>
#include <string>

namespace tez {

// The desktop's store of secrets. Its operations block, and may ask the user to unlock it.
class Keyring {
 public:
  virtual ~Keyring() = default;

  // Empty when there is no such entry; none when the keyring is absent or stays locked.
  virtual std::optional<std::string> Read(const std::string& name, const std::stop_token& stop) = 0;
  virtual bool Write(const std::string& name, const std::string& value, const std::stop_token& stop) = 0;
  virtual bool Delete(const std::string& name, const std::stop_token& stop) = 0;
};

}  // namespace tez
