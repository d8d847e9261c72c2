/*
 * Turns a Refusal into an HTTP status with a JSON body, and reduces a network address to the text
 * that stands for one sender.
 */
#include "service/Protocol.h"

#include <arpa/inet.h>

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>

namespace tez {
namespace {

int StatusOf(Reason reason) {
  switch (reason) {
    case Reason::Malformed: return 400;
    case Reason::NoSession: return 401;
    case Reason::FacebookDenied:
    case Reason::InvalidPassword:
    case Reason::InvalidResetLink:
    case Reason::NotConfigured:
    case Reason::UnknownApplication: return 403;
    case Reason::ProfileNotFound:
    case Reason::EmailNotRegistered:
    case Reason::UnknownOperation: return 404;
    case Reason::DuplicateIdentityType:
    case Reason::IdentityOfAnotherProfile:
    case Reason::EntityChanged: return 409;
    case Reason::TooLarge: return 413;
    case Reason::TooManyAttempts: return 429;
    // Leaves the switch for the 503 below.
    case Reason::Unavailable: break;
  }
  return 503;
}

}  // namespace

std::string SenderOf(const std::string& address) {
  std::array<unsigned char, 16> bytes{};
  // An IPv4 address ends here too, as inet_pton reads it only under AF_INET.
  if (inet_pton(AF_INET6, address.c_str(), bytes.data()) != 1) return address;
  constexpr std::array<unsigned char, 12> kMapped = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xff, 0xff};
  char text[INET6_ADDRSTRLEN] = "";
  // A mapped address holds the IPv4 one in its last four bytes, so a client counts as the same
  // sender in either notation.
  if (std::equal(kMapped.begin(), kMapped.end(), bytes.begin())) {
    inet_ntop(AF_INET, bytes.data() + 12, text, sizeof text);
    return text;
  }
  // With the lower eight bytes cleared, all addresses of one /64 give the same text.
  std::fill(bytes.begin() + 8, bytes.end(), 0);
  inet_ntop(AF_INET6, bytes.data(), text, sizeof text);
  return std::string(text) + "/64";
}

ServiceReply Refusal::ToReply() const {
  const int status = StatusOf(reason);
  nlohmann::json body = {{"status", status}, {"reason_code", reason}, {"status_message", what()}};
  if (retryAfter.count() > 0) body["retry_after"] = retryAfter.count();
  // By default dump throws on a message that is not valid UTF-8; the handler replaces the bad
  // bytes instead.
  return {status, body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace), retryAfter};
}

}  // namespace tez
