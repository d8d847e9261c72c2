#include "service/Protocol.h"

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
    case Reason::Unavailable: break;
  }
  return 503;
}

}  // namespace

ServiceReply Refusal::ToReply() const {
  const int status = StatusOf(reason);
  const nlohmann::json body = {{"status", status}, {"reason_code", reason}, {"status_message", what()}};
  return {status, body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)};
}

}  // namespace tez
