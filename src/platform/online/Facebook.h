#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

#include "platform/scene/Clock.h"
#include "platform/scene/Signal.h"
#include "platform/scene/Worker.h"

namespace tez {

struct AccessToken {
  std::string tokenString;
  std::string userId;
  std::optional<UtcTime> expirationTime;
  std::optional<UtcTime> lastRefresh;
  std::vector<std::string> permissions;
  std::string graphDomain;
};

// Facebook login, as Global<Facebook>(): OAuth 2 with PKCE in the system's browser. The token is held in memory only.
class Facebook {
 public:
  struct LoginResult {
    // None when the login failed or was cancelled.
    std::optional<AccessToken> token;
    // Empty when the player cancelled.
    std::string error;
  };

  // Completes in a later frame.
  void Init(std::function<void()> done);
  bool IsInitialized() const { return initialized; }

  // The result comes in a later frame. A browser that never returns counts as cancelled after three minutes.
  void LogInWithReadPermissions(std::vector<std::string> permissions, std::function<void(const LoginResult&)> done);
  // While a login waits for the browser.
  bool IsLoggingIn() const { return cancel != nullptr; }
  // Whenever IsLoggingIn changes.
  Signal<bool> loggingInChanged;
  // Ends the login under way as if the player had cancelled it in the browser, and closes the port that it listens on.
  // Its result still comes in a later frame.
  void CancelLogin();
  void LogOut() { current.reset(); }
  bool IsLoggedIn() const { return current.has_value(); }
  const std::optional<AccessToken>& CurrentAccessToken() const { return current; }

 private:
  bool initialized = false;
  std::optional<AccessToken> current;
  std::shared_ptr<std::stop_source> cancel;
  Worker worker;
};

}  // namespace tez
