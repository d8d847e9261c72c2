/*
 * Sends each request through `Send`, which stamps it with the current session and generation and
 * queues it on the worker. `Exchange` talks to the transport there, and `Receive` judges the reply
 * and calls one of the callbacks. The generation tells replies of the present session from those
 * of an ended one. `sessionId` goes out with requests, while `sessionProfileId` remembers whose
 * session it is.
 */
#include "platform/online/BrainCloudWrapper.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/scene/EngineLog.h"
#include "service/Crypto.h"
#include "service/JsonDepth.h"

namespace tez {
namespace {

using nlohmann::json;

// The status of failures that the service had no part in.
constexpr int kClientStatus = 900;
// Well beyond the deepest entity that the service accepts.
constexpr int kMaxReplyDepth = 32;

std::string TextAt(const json& reply, const char* path) {
  const json::json_pointer pointer(path);
  return reply.contains(pointer) && reply[pointer].is_string() ? reply[pointer].get<std::string>() : "";
}

// The wait that a refusal asks for, in whole seconds, within a day; none where it names none or makes no sense.
std::chrono::seconds RetryAfter(const json& reply) {
  const auto seconds = reply.find("retry_after");
  if (seconds == reply.end() || !seconds->is_number_integer()) return {};
  // A negative wait becomes 0, and 90,000 seconds become 86,400.
  return std::chrono::seconds(std::clamp<std::int64_t>(seconds->get<std::int64_t>(), 0, 24 * 60 * 60));
}

// Anything but a success or a refusal in the service's own words is an outage: a proxy's error page, say.
bool IsAnswer(int status, const json& reply) {
  if (IsNestedDeeperThan(reply, kMaxReplyDepth)) return false;
  // Other statuses are no answers, whatever their body says: a 503 with a reason code still counts
  // as an outage.
  if (status == 200) return reply.contains("data") && reply["data"].is_object();
  return status >= 400 && status < 500 && reply.contains("reason_code") && reply["reason_code"].is_number_integer();
}

}  // namespace

struct BrainCloudWrapper::Pending {
  // The prefix decides that a request gets the single authentication timeout and that its reply
  // may open a session. Operations under "attach/" do neither.
  bool IsAuthentication() const { return request.operation.starts_with("authenticate/"); }

  ServiceRequest request;
  BCCallbacks callbacks;
  std::vector<std::chrono::seconds> timeouts;
  int generation = 0;
  // The time of queueing, not of the first attempt; `Exchange` relies on that.
  SteadyTime sentAt = std::chrono::steady_clock::now();
};

std::string BrainCloudWrapper::GenerateAnonymousId() { return Crypto::RandomHex(24); }

void BrainCloudWrapper::AuthenticateAnonymous(bool forceCreate, BCCallbacks callbacks) {
  Send("authenticate/anonymous",
       {{"anonymousId", storedIds.anonymousId}, {"profileId", storedIds.profileId}, {"forceCreate", forceCreate}},
       std::move(callbacks));
}

void BrainCloudWrapper::AuthenticateEmailPassword(const std::string& email, const std::string& password,
                                                  bool forceCreate, const std::string& deviceSecret,
                                                  BCCallbacks callbacks) {
  Send("authenticate/email",
       {{"email", email}, {"password", password}, {"forceCreate", forceCreate}, {"deviceSecret", deviceSecret}},
       std::move(callbacks));
}

void BrainCloudWrapper::AuthenticateFacebook(const std::string& userId, const std::string& token, bool forceCreate,
                                             BCCallbacks callbacks) {
  Send("authenticate/facebook", {{"facebookId", userId}, {"accessToken", token}, {"forceCreate", forceCreate}},
       std::move(callbacks));
}

void BrainCloudWrapper::AttachEmailIdentity(const std::string& email, const std::string& password,
                                            BCCallbacks callbacks) {
  Send("attach/email", {{"email", email}, {"password", password}}, std::move(callbacks));
}

void BrainCloudWrapper::AttachFacebookIdentity(const std::string& userId, const std::string& token,
                                               BCCallbacks callbacks) {
  Send("attach/facebook", {{"facebookId", userId}, {"accessToken", token}}, std::move(callbacks));
}

void BrainCloudWrapper::ResetEmailPassword(const std::string& email, BCCallbacks callbacks) {
  Send("password/reset", {{"email", email}}, std::move(callbacks));
}

void BrainCloudWrapper::ReadUserState(BCCallbacks callbacks) {
  // An explicit empty object, because `{}` would be sent as null.
  Send("user/state", json::object(), std::move(callbacks));
}

void BrainCloudWrapper::UpdateUserName(const std::string& name, BCCallbacks callbacks) {
  Send("user/name", {{"playerName", name}}, std::move(callbacks));
}

void BrainCloudWrapper::Logout(BCCallbacks callbacks) {
  // Raised before `Send`, so that the logout itself belongs to the new generation and its reply is
  // not taken for one of the ended session.
  ++generation;
  Send("user/logout", json::object(), std::move(callbacks));
  // Cleared only after `Send` has copied the id; otherwise the service would not learn which
  // session to end.
  sessionId.clear();
  sessionProfileId.clear();
}

void BrainCloudWrapper::ResetCommunication() {
  ++generation;
  sessionId.clear();
  // With no profile remembered, an authentication still under way cannot match it in `Receive` and
  // fails with kSessionEnded.
  sessionProfileId.clear();
}

void BrainCloudWrapper::Send(std::string operation, const json& arguments, BCCallbacks callbacks) {
  // The session id is copied now, so a request queued before a sign-in has been answered goes out
  // without the new one.
  const auto pending = std::make_shared<Pending>(Pending{
      .request = {std::move(operation), arguments.dump(-1, ' ', false, json::error_handler_t::replace), sessionId},
      .callbacks = std::move(callbacks),
      .timeouts = packetTimeouts,
      .generation = generation,
  });
  if (pending->IsAuthentication()) pending->timeouts = {authenticationPacketTimeout};
  worker.Run([this, pending](const std::stop_token& stop) { return Exchange(*pending, stop); },
             [this, pending](const ServiceReply& reply) { Receive(*pending, reply); });
}

// Status 0 stands for no reply, and only that leads to another attempt. Example: A and B are
// queued at second 0 and A times out at second 15. B, sent before that outage, fails at once,
// while C, queued at second 16, is tried.
ServiceReply BrainCloudWrapper::Exchange(const Pending& pending, const std::stop_token& stop) {
  ServiceReply reply{0, "an earlier request got no reply"};
  // What queued up behind a request that timed out has waited long enough.
  if (pending.sentAt < lastOutage) return reply;
  for (const std::chrono::seconds timeout : pending.timeouts) {
    reply = transport->Send(pending.request, timeout, stop);
    if (reply.status != 0) return reply;
  }
  lastOutage = std::chrono::steady_clock::now();
  EngineLog::Write(LogLevel::Warning, "The account service is out of reach: " + reply.body);
  return reply;
}

void BrainCloudWrapper::Receive(const Pending& pending, const ServiceReply& reply) {
  const auto fail = [&](int status, int reason, const std::string& message, std::chrono::seconds retryAfter = {}) {
    if (pending.callbacks.failure) pending.callbacks.failure(status, reason, message, retryAfter);
  };
  const json body = json::parse(reply.body, nullptr, false);
  const std::string newSessionId = TextAt(body, "/data/sessionId");
  const std::string profileId = TextAt(body, "/data/profileId");
  const bool authenticated = pending.IsAuthentication() && reply.status == 200;

  // An authentication without both ids could not open a session, so it is treated as an outage
  // even with status 200.
  if (!IsAnswer(reply.status, body) || (authenticated && (newSessionId.empty() || profileId.empty()))) {
    // With status 0 the body is the transport's own description of the problem, not JSON.
    const std::string message = reply.status == 0 ? reply.body : TextAt(body, "/status_message");
    return fail(kClientStatus, kTimedOut, message.empty() ? "the reply is not the account service's" : message);
  }
  if (reply.status != 200) {
    // A late refusal of an older session must not end the one that has replaced it.
    if (body["reason_code"] == Reason::NoSession && pending.request.sessionId == sessionId) sessionId.clear();
    return fail(reply.status, body["reason_code"], TextAt(body, "/status_message"), RetryAfter(body));
  }
  // Two sign-ins sent at generation 0 show the exception. The first reply names profile P and
  // raises the generation to 1. The second still carries 0, but if it names P too it is accepted
  // and only renews the session id. If it names Q, it fails.
  if (pending.generation != generation && !(authenticated && profileId == sessionProfileId)) {
    return fail(kClientStatus, kSessionEnded, "the session ended before the reply came");
  }
  if (authenticated) {
    // Signing in again to the same profile leaves the generation alone, so replies to requests
    // still under way are handed on.
    if (std::exchange(sessionProfileId, profileId) != profileId) ++generation;
    sessionId = newSessionId;
  }
  // Called last, so that requests sent from the callback already carry the new session id.
  if (pending.callbacks.success) pending.callbacks.success(reply.body);
}

}  // namespace tez
