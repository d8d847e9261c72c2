#pragma once

#include <chrono>
#include <cstddef>
#include <stdexcept>
#include <string>

// What the account service and its clients say to each other. docs/server.md lists the operations.
namespace tez {

inline constexpr std::size_t kMaxRequestBytes = 1 << 20;
// A request's JSON may nest so deep, and hold so many values: every object, array, string, number, true, false and
// null counts, the names of members do not. A game's request has a few dozen values; its documents travel as texts.
inline constexpr int kMaxRequestDepth = 16;
inline constexpr std::size_t kMaxRequestValues = 10'000;

struct ServiceRequest {
  // As "entity/store".
  std::string operation;
  // A JSON object.
  std::string body;
  std::string sessionId;
  // Who sent it, when there is a network in between: an IPv4 address, or the /64 of an IPv6 one.
  std::string peer;
};

// What counts as one sender: an IPv4 address (an IPv4-mapped IPv6 one too), or the first 64 bits of an IPv6 one, which
// one host may fill as it likes. The address as text, which comes back as it is when it is neither.
std::string SenderOf(const std::string& address);

struct ServiceReply {
  // An HTTP status.
  int status = 0;
  std::string body;
  // When a refusal says when to try again, in seconds.
  std::chrono::seconds retryAfter{0};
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
  Refusal(Reason reason, const std::string& message, std::chrono::seconds retryAfter = {})
      : std::runtime_error(message), reason(reason), retryAfter(retryAfter) {}

  ServiceReply ToReply() const;

  const Reason reason;
  const std::chrono::seconds retryAfter;
};

}  // namespace tez
