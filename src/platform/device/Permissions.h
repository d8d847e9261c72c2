#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/scene/Global.h"
#include "platform/scene/Signal.h"

namespace tez {

enum class PermissionStatus { Granted = 0, Denied = -1 };

struct PermissionResult {
  PermissionStatus status = PermissionStatus::Granted;
  // False once the player has chosen never to be asked again.
  bool shouldExplain = false;
};

// The system's run-time permissions. A desktop grants everything; a system that asks the player replaces the functions.
struct Permissions {
  using Reply = std::function<void(PermissionResult)>;

  static Permissions& Instance() { return Global<Permissions>(); }

  std::function<bool(std::string_view permission)> isGranted = [](std::string_view) { return true; };
  // The reply comes on the main thread, possibly much later.
  std::function<void(std::string_view permission, Reply)> request = [](std::string_view, const Reply& reply) {
    reply({.status = PermissionStatus::Granted});
  };
  // Asks for the page of the system settings on which the player can grant what they refused for good.
  Signal<const std::string& /*applicationId*/> settingsPageRequested;
};

}  // namespace tez
