#pragma once

#include "core/Singleton.h"

namespace tez {

// Connects when it is made, and refreshes the remote configuration at each return to the foreground.
class FirebaseManager final : public Singleton<FirebaseManager> {
 public:
  bool IsReady() const;
  void Connect();
  void SyncRemoteConfig();

 private:
  void Awake() override;
  void OnApplicationPause(bool inBackground) override;
};

}  // namespace tez
