/*
 * Carries requests to the account service in one of two ways, chosen by whether the site settings
 * name a server. EmbeddedTransport calls an AccountService in this process, and HttpTransport
 * posts the same request over HTTP. Both report failure to reach the service as status 0 with the
 * reason in the body.
 */
#include "platform/online/Transport.h"

#include <optional>

#include "platform/device/SiteSettings.h"
#include "platform/device/StorageProblem.h"
#include "platform/online/Http.h"
#include "platform/scene/Engine.h"
#include "service/AccountService.h"
#include "service/RemoteValues.h"

namespace tez {
namespace {

class EmbeddedTransport final : public Transport {
 public:
  ServiceReply Send(const ServiceRequest& request, std::chrono::seconds, const std::stop_token&) override {
    // This one needs no database, so the transport of the remote values never opens it.
    if (request.operation == "config/read") return ReadRemoteValues(options.directory);
    try {
      // Opened by the first request that needs it. If that throws, service stays empty and the
      // next such request tries again.
      if (!service) service.emplace(options);
    } catch (const std::exception& failure) {
      Report(failure.what());
      return {0, "cannot open the accounts in " + options.directory.string() + ": " + failure.what()};
    }
    return service->Handle(request);
  }

 private:
  // To the game a failure of the service is an outage. The cause is this device's disk, which the player can see to.
  void Report(const std::string& problem) const {
    // Captures copies, not this, so the posted message does not depend on the transport still
    // existing.
    engine.Post([where = options.directory, problem] { TellPlayer(StorageProblem::Unwritable, where, problem); });
  }

  Engine& engine = Engine::Current();
  // Must follow engine, which its initialisers use. The lambdas hold this, so the object must stay
  // where it was built.
  const AccountService::Options options{
      .directory = engine.dataDir / "service",
      .now = [this] { return std::chrono::system_clock::time_point(engine.clock.UtcNow()); },
      .facebook = Http::ConfiguredFacebookGraph(),
      .logFailure = [this](const std::string& problem) { Report(problem); },
  };
  std::optional<AccountService> service;
};

class HttpTransport final : public Transport {
 public:
  ServiceReply Send(const ServiceRequest& request, std::chrono::seconds timeout, const std::stop_token& stop) override {
    // With or without a closing slash in serverUrl, config/read goes to /v1/config/read below it.
    Http::Request post{
        .url = settings.serverUrl + (settings.serverUrl.ends_with('/') ? "v1/" : "/v1/") + request.operation,
        .headers = {{"Content-Type", "application/json"}},
        .body = request.body,
        .certificateFile = settings.serverCertificateFile,
        .timeout = timeout,
    };
    if (!settings.serverAppSecret.empty()) post.headers.emplace_back("X-App-Secret", settings.serverAppSecret);
    if (!request.sessionId.empty()) post.headers.emplace_back("Authorization", "Bearer " + request.sessionId);
    Http::Response response = Http::Fetch(post, stop);
    return {response.status, std::move(response.body)};
  }

 private:
  // A copy taken at construction, so the worker does not read the global settings while sending.
  const SiteSettings settings = Global<SiteSettings>();
};

}  // namespace

std::unique_ptr<Transport> Transport::Configured() {
  if (Global<SiteSettings>().serverUrl.empty()) return std::make_unique<EmbeddedTransport>();
  return std::make_unique<HttpTransport>();
}

}  // namespace tez
