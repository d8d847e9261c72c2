#pragma once

#include "core/Singleton.h"
#include "platform/device/Permissions.h"

namespace tez {

// Asks for the storage permission shortly after its scene starts, explaining before the first request and after the
// first refusal. Where the permission is granted already, as on a desktop, the player sees nothing.
class PermissionManager final : public Singleton<PermissionManager> {
 public:
  void RequestPermissions();

 private:
  void Start() override;

  void InitPermissions();
  void OnResult(PermissionResult result);
  void ExplainThenRequest(std::string_view messageTerm);
};

}  // namespace tez
