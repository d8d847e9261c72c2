/*
 * Brings the remote configuration from Firebase to its listeners. Connect checks the dependencies
 * and, on success, starts a sync. A sync with a stale model fetches, activates, stores and then
 * announces the values, while one with a fresh model announces what is already held.
 */
#include "data/cloud/FirebaseServer.h"

#include "data/models/TezModelStorage.h"
#include "platform/online/RemoteConfig.h"
#include "platform/scene/Engine.h"

namespace tez {

template class TezModel<RemoteConfigModel>;

namespace {

void Log(std::string_view line) { EngineLog::Write(LogLevel::Info, line); }
void LogError(const std::string& line) { EngineLog::Write(LogLevel::Error, "FIREBASE SERVER: " + line); }

}  // namespace

FirebaseServer& FirebaseServer::Instance() { return Global<FirebaseServer>(); }

FirebaseServer::FirebaseServer() : app(std::make_unique<RemoteConfig>()) {}

FirebaseServer::~FirebaseServer() = default;

void FirebaseServer::Connect() {
  // The callback clears the flag before it looks at the problem, so a failed check can be tried
  // again by a later Connect.
  if (std::exchange(isConnecting, true)) return;
  app->CheckDependencies([this](const std::string& problem) {
    Log("CheckAndFixDependenciesAsync");
    isConnecting = false;
    if (!problem.empty()) return LogError("Could not resolve all Firebase dependencies: " + problem);
    Log("Firebase available");
    isReady = true;
    SyncRemoteConfig();
  });
}

void FirebaseServer::SyncRemoteConfig() {
  if (!remoteConfig.IsTired()) return ProcessRemoteConfig();
  Log("RemoteConfig: Fetch Async");
  app->Fetch([this](bool fetched) {
    if (!fetched) return LogError("RemoteConfig Fetch: Fail");
    Log("RemoteConfig Fetch: Success");
    // Storing the values waits for the disk, which the first picture of a launch should not.
    Engine::Current().PostAfterStart([this] { UpdateRemoteConfig(); });
  });
}

void FirebaseServer::UpdateRemoteConfig() {
  Log("Updating RemoteConfig model");
  app->ActivateFetched();
  const std::string news = app->GetValue("news");
  Log("news: " + news);
  remoteConfig.news = DeserializeObject<RemoteConfigNewsModel>(news);
  // Stamped only after a successful fetch, so a failure leaves the model due for another try, and
  // before Save, so that the time is stored with the values. Stamped at 12:00:00, a sync at
  // 12:00:40 fetches nothing and one at 12:01:01 does.
  remoteConfig.Updated();
  remoteConfig.Save();
  Log("Saved RemoteConfig");
  ProcessRemoteConfig();
}

void FirebaseServer::ProcessRemoteConfig() {
  Engine::Current().Post([this] {
    Log("onRemoteConfigUpdated()");
    onRemoteConfigUpdated.Emit();
  });
}

}  // namespace tez
