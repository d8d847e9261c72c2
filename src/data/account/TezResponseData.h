#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/Enums.h"
#include "platform/scene/Lifetime.h"

namespace tez {

enum class TezErrorType {
  Unknown = 0,
  ServerNotReachable = 40000,
  FacebookAccessDenied = 40001,
  UserNotLoggedIn = 40002,
  ProfileNotFound = 40208,
  ResetPasswordEmailNotRegistered = 40209,
  DuplicateIdentityType = 40211,
  MergeProfiles = 40212,
  InvalidPassword = 40307,
  // Too many attempts from this address, or at this account's password, for now.
  TooManyAttempts = 41003,
  // The service has no way to mail a reset link, as the one on this computer never has.
  ResetPasswordNeedsMail = 41006,
  NetworkTimedOut = 90001,
};

template <>
struct EnumTraits<TezErrorType> {
  using enum TezErrorType;
  static constexpr std::string_view name = "TezErrorType";
  static constexpr EnumMember<TezErrorType> members[] = {
      {Unknown, "Unknown"},
      {ServerNotReachable, "ServerNotReachable"},
      {FacebookAccessDenied, "FacebookAccessDenied"},
      {UserNotLoggedIn, "UserNotLoggedIn"},
      {ProfileNotFound, "ProfileNotFound"},
      {ResetPasswordEmailNotRegistered, "ResetPasswordEmailNotRegistered"},
      {DuplicateIdentityType, "DuplicateIdentityType"},
      {MergeProfiles, "MergeProfiles"},
      {InvalidPassword, "InvalidPassword"},
      {TooManyAttempts, "TooManyAttempts"},
      {ResetPasswordNeedsMail, "ResetPasswordNeedsMail"},
      {NetworkTimedOut, "NetworkTimedOut"},
  };
};

struct TezErrorData {
  TezErrorData(int reasonCode, int status, std::string message)
      : status_message(std::move(message)), reason_code(reasonCode), status(status) {}
  // A failure found on this device.
  TezErrorData(TezErrorType type, std::string message) : TezErrorData(static_cast<int>(type), 0, std::move(message)) {}

  // Unknown for a reason code that the game does not tell apart.
  TezErrorType Type() const;

  std::string status_message;
  int reason_code;
  int status;
  // How long the service asks to be left alone first, where it says.
  std::chrono::seconds retryAfter{0};
};

struct TezSuccessData {
  struct Data {
    std::string playerName;
    std::string sessionId;
    std::string profileId;
    bool newUser = false;
    // Given to a device at its first e-mail sign-in to the account.
    std::string deviceSecret;

    static void Members(auto& self, auto&& member) {
      member("playerName", self.playerName);
      member("sessionId", self.sessionId);
      member("profileId", self.profileId);
      member("newUser", self.newUser);
      member("deviceSecret", self.deviceSecret);
    }
  };

  // Whatever the reply lacks keeps its default.
  explicit TezSuccessData(std::string reply = "");

  // The payload with the session id and the device's secret masked: the only form of it that may be logged.
  std::string ToString() const;

  std::string payload;
  int status = 0;
  std::optional<Data> data;

  static void Members(auto& self, auto&& member) {
    member("status", self.status);
    member("data", self.data);
  }
};

// The two ends of a backend call, either of which may be absent. Given an owner, neither is called once it has died.
class TezResponseAction {
 public:
  using Success = std::function<void(const TezSuccessData&)>;
  using Error = std::function<void(const TezErrorData&)>;

  TezResponseAction() = default;
  TezResponseAction(Success successCb, Error errorCb) : successCb(std::move(successCb)), errorCb(std::move(errorCb)) {}
  TezResponseAction(const Lifetime& owner, Success successCb, Error errorCb)
      : owner(owner), successCb(std::move(successCb)), errorCb(std::move(errorCb)) {}

  void InvokeSuccess(const TezSuccessData& data) const {
    if (successCb && (!owner || *owner)) successCb(data);
  }
  void InvokeError(const TezErrorData& error) const {
    if (errorCb && (!owner || *owner)) errorCb(error);
  }
  // An error callback that passes the error on to this action.
  Error ErrorForwarder() const {
    return [*this](const TezErrorData& error) { InvokeError(error); };
  }

 private:
  std::optional<Weak<const Lifetime>> owner;
  Success successCb;
  Error errorCb;
};

// What runs after the caller's action. Without one, an authentication is followed by the sync of its reply.
using TezFollowUp = std::optional<TezResponseAction>;

}  // namespace tez
