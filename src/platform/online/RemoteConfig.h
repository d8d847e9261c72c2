#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/online/Transport.h"
#include "platform/scene/Worker.h"

namespace tez {

// The values that the service publishes to every player. Its requests never hold up those of the account.
class RemoteConfig {
 public:
  // Reports in a later frame what keeps the values from being fetched, or the empty text.
  void CheckDependencies(std::function<void(const std::string& problem)> done);
  void Fetch(std::function<void(bool fetched)> done);
  // Makes the values of the last successful fetch the ones that GetValue gives.
  void ActivateFetched() { active = fetched; }
  // Empty for an unknown key.
  std::string GetValue(const std::string& key) const;

 private:
  std::map<std::string, std::string> fetched;
  std::map<std::string, std::string> active;
  const std::unique_ptr<Transport> transport = Transport::Configured();
  Worker worker;
};

}  // namespace tez
