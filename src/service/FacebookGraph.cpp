/*
 * Finds out whose an access token is with two GETs through the `get` callback: "/app" tells which
 * application the token was issued to, and "/me" whose it is. Both calls share one helper, so a
 * caller gets a user with an id or a Refusal.
 */
#include "service/FacebookGraph.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace tez {
namespace {

// Also empty when `object` is no object at all, since `contains` is false then.
std::string TextOf(const nlohmann::json& object, const char* name) {
  return object.contains(name) && object[name].is_string() ? object[name].get<std::string>() : "";
}

nlohmann::json Ask(const FacebookGraph& graph, const char* path, const std::string& accessToken) {
  const auto reply = graph.get(graph.url + path, accessToken);
  if (reply && (reply->status == 400 || reply->status == 401 || reply->status == 403)) {
    throw Refusal(Reason::FacebookDenied, "Facebook does not accept the access token");
  }
  // No reply, or a status not handled so far, is parsed as an empty text, which gives a discarded
  // value without an id.
  auto answer = nlohmann::json::parse(reply && reply->status == 200 ? reply->body : "", nullptr, false);
  if (TextOf(answer, "id").empty()) throw Refusal(Reason::Unavailable, "Facebook does not answer");
  return answer;
}

}  // namespace

FacebookUser FacebookGraph::Identify(const std::string& accessToken) const {
  if (appId.empty()) throw Refusal(Reason::FacebookDenied, "Facebook login is not configured");
  // The token goes into a header line.
  if (!std::ranges::all_of(accessToken, [](char c) { return c > ' ' && c <= '~'; })) {
    throw Refusal(Reason::FacebookDenied, "that is not an access token");
  }
  // Otherwise any other application that the player has logged in to could pass for them.
  if (TextOf(Ask(*this, "/app", accessToken), "id") != appId) {
    throw Refusal(Reason::FacebookDenied, "the access token belongs to another application");
  }
  const auto user = Ask(*this, "/me", accessToken);
  return {TextOf(user, "id"), TextOf(user, "name")};
}

}  // namespace tez
