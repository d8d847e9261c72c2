#pragma once

#include <functional>
#include <optional>
#include <string>

#include "service/Protocol.h"

namespace tez {

struct FacebookUser {
  std::string id;
  std::string name;
};

// Asks the provider whose an access token is.
struct FacebookGraph {
  // Throws a Refusal unless the provider vouches for the token, and issued it to this application.
  FacebookUser Identify(const std::string& accessToken) const;

  std::string url;
  // Empty when Facebook is not configured.
  std::string appId;
  // An HTTP GET with a bearer token; none when the provider cannot be reached.
  std::function<std::optional<ServiceReply>(const std::string& url, const std::string& bearer)> get;
};

}  // namespace tez
