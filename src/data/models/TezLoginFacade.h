#pragma once

#include <string>

#include "core/Singleton.h"

namespace tez {

// What the sign-up form holds so far, until the reply stores it in the account.
class TezLoginFacade : public Singleton<TezLoginFacade> {
 public:
  void UpdateName(std::string typedName) { username = std::move(typedName); }
  std::string ToString() const { return "[TezLoginFacade: username=" + username + "]"; }

  std::string username;
};

}  // namespace tez
