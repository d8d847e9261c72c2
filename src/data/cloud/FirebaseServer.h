#pragma once

#include <functional>
#include <memory>

#include "data/cloud/RemoteConfigModel.h"
#include "platform/scene/Signal.h"

namespace tez {

class RemoteConfig;

// Keeps the remote configuration fresh. Completions arrive on the main thread, so nothing here is shared with a worker.
class FirebaseServer {
 public:
  static FirebaseServer& Instance();

  FirebaseServer();
  ~FirebaseServer();

  // Checks the dependencies and then refreshes. Does nothing while a check is running.
  void Connect();
  bool IsConnecting() const { return isConnecting; }
  bool IsReady() const { return isReady; }
  // Fetches at most once a minute, and otherwise only tells the listeners. A failed fetch tells nobody.
  void SyncRemoteConfig();

  RemoteConfigModel remoteConfig = RemoteConfigModel::Load();
  Signal<> onRemoteConfigUpdated;

 private:
  void UpdateRemoteConfig();
  void ProcessRemoteConfig();

  const std::unique_ptr<RemoteConfig> app;
  bool isConnecting = false;
  bool isReady = false;
};

}  // namespace tez
