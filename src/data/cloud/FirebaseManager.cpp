/*
 * Ties the Firebase server to the application's lifecycle, and uses each return to the foreground
 * to retry a connection that is not ready.
 */
#include "data/cloud/FirebaseManager.h"

#include "data/analytics/AnalyticsManager.h"
#include "data/cloud/FirebaseServer.h"

namespace tez {

bool FirebaseManager::IsReady() const { return FirebaseServer::Instance().IsReady(); }

void FirebaseManager::Connect() {
  FirebaseServer& server = FirebaseServer::Instance();
  // The server's own guard covers just a running check, so IsReady is what keeps a finished
  // connection from being checked again.
  if (server.IsConnecting() || server.IsReady()) return CustomDebug::Log("Is already connecting...");
  server.Connect();
}

void FirebaseManager::SyncRemoteConfig() {
  if (IsReady()) FirebaseServer::Instance().SyncRemoteConfig();
}

void FirebaseManager::Awake() {
  AnalyticsManager::Instance()->isFirebaseReady = [] { return FirebaseServer::Instance().IsReady(); };
  Connect();
}

void FirebaseManager::OnApplicationPause(bool inBackground) {
  if (inBackground) return;
  if (IsReady()) {
    SyncRemoteConfig();
  } else {
    Connect();
  }
}

}  // namespace tez
