#pragma once

#include "platform/device/Keyring.h"

namespace tez {

// The Secret Service or KWallet of the user's session. Each data directory has entries of its own.
class DesktopKeyring final : public Keyring {
 public:
  DesktopKeyring();

  std::optional<std::string> Read(const std::string& name, const std::stop_token& stop) override;
  bool Write(const std::string& name, const std::string& value, const std::stop_token& stop) override;
  bool Delete(const std::string& name, const std::stop_token& stop) override;

 private:
  const std::string service;
};

}  // namespace tez
