#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/scene/Clock.h"

namespace tez {

struct AccessToken;

struct AnonymousCredential {
  static constexpr bool kIsCredential = true;

  std::string anonymousId;
  std::string profileId;
};

enum class EmailCredentialErrorCode { None, EmptyEmail, EmptyPassword, InvalidEmail };

struct EmailCredential {
  static constexpr bool kIsCredential = true;

  // The address is kept in lower case.
  EmailCredential(const std::string& typedEmail, std::string password);

  // The first thing that is wrong with it.
  EmailCredentialErrorCode ErrorCode() const;
  bool IsValid() const { return ErrorCode() == EmailCredentialErrorCode::None; }

  std::string email;
  std::string password;
};

struct FacebookCredential {
  static constexpr bool kIsCredential = true;

  bool IsAuthenticated() const { return !facebookId.empty() && !facebookToken.empty(); }

  std::string facebookId;
  std::string facebookToken;
};

// A Facebook login finds its own credential, and an anonymous sign-up makes one.
using Credential = std::variant<std::monostate, AnonymousCredential, EmailCredential>;

// The stored copy of a Facebook access token.
struct FacebookToken {
  static constexpr bool kIsCredential = true;

  static FacebookToken CreateFaceBookToken(const AccessToken& token);

  std::string TokenString;
  std::string UserId;
  std::optional<UtcTime> ExpirationTime;
  std::optional<UtcTime> LastRefresh;
  std::vector<std::string> Permissions;
  std::string GraphDomain;

  static void Members(auto& self, auto&& member) {
    member("TokenString", self.TokenString);
    member("UserId", self.UserId);
    member("ExpirationTime", self.ExpirationTime);
    member("LastRefresh", self.LastRefresh);
    member("Permissions", self.Permissions);
    member("GraphDomain", self.GraphDomain);
  }
};

}  // namespace tez
