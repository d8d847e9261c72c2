/*
 * Keeps published values in two stages: Fetch replaces the fetched map, and GetValue reads only
 * the active one, so new values stay unseen until ActivateFetched copies them over.
 */
#include "platform/online/RemoteConfig.h"

#include <nlohmann/json.hpp>

#include "platform/device/SiteSettings.h"
#include "platform/online/Http.h"
#include "platform/scene/Engine.h"

namespace tez {
namespace {

constexpr std::chrono::seconds kTimeout{15};

}  // namespace

void RemoteConfig::CheckDependencies(std::function<void(const std::string&)> done) {
  const std::string& url = Global<SiteSettings>().serverUrl;
  // An empty address means the service in this process, so there is nothing to check.
  const std::string problem = url.empty() ? "" : Http::AddressProblem(url).value_or("");
  Engine::Current().Post([alive = Weak(worker), problem, done = std::move(done)] {
    if (alive) done(problem);
  });
}

void RemoteConfig::Fetch(std::function<void(bool)> done) {
  worker.Run(
      [this](const std::stop_token& stop) {
        return transport->Send({"config/read", "{}"}, kTimeout, stop);
      },
      [this, done = std::move(done)](const ServiceReply& reply) {
        // With exceptions off, malformed JSON gives a discarded value, for which contains is
        // false.
        const auto body = nlohmann::json::parse(reply.body, nullptr, false);
        if (reply.status != 200 || !body.contains("data") || !body["data"].is_object()) return done(false);
        // Cleared only after the checks, so a failed fetch keeps the earlier values.
        fetched.clear();
        for (const auto& [key, value] : body["data"].items()) {
          if (value.is_string()) fetched[key] = value;
        }
        done(true);
      });
}

std::string RemoteConfig::GetValue(const std::string& key) const {
  const auto value = active.find(key);
  return value == active.end() ? "" : value->second;
}

}  // namespace tez
