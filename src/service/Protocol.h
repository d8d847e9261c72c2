#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>

// What the account service and its clients say to each other. docs/server.md lists the operations.
namespace tez {

inline constexpr std::size_t kMaxRequestBytes = 1 << 20;

struct ServiceRequest {
  // As "entity/store".
  std::string operation;
  // A JSON object.
  std::string body;
  std::string sessionId;
  // The sender's address, when there is a network in between.
  std::string peer;
};

struct ServiceReply {
  // An HTTP status.
  int status = 0;
  std::string body;
};

enum class Reason {
  Unavailable = 40000,
  FacebookDenied = 40001,
  ProfileNotFound = 40208,
  EmailNotRegistered = 40209,
  DuplicateIdentityType = 40211,
  IdentityOfAnotherProfile = 40212,
  NoSession = 40303,
  InvalidPassword = 40307,
  Malformed = 41000,
  UnknownOperation = 41001,
  TooLarge = 41002,
  TooManyAttempts = 41003,
  EntityChanged = 41004,
  InvalidResetLink = 41005,
  NotConfigured = 41006,
  UnknownApplication = 41007,
};

// Ends an operation. The message goes to the client, so it never quotes a secret.
class Refusal : public std::runtime_error {
 public:
  Refusal(Reason reason, const std::string& message) : std::runtime_error(message), reason(reason) {}

  ServiceReply ToReply() const;

  const Reason reason;
};

}  // namespace tez
