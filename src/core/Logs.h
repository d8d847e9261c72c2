#pragma once

#include <string>

#include "core/Singleton.h"
#include "platform/scene/Drawable.h"

namespace tez {

// One line of text on screen, for debugging. Put it on an object with a Label, or give it one.
class Logs : public Singleton<Logs> {
 public:
  static void Log(std::string message) {
    Logs* logs = Instance();
    if (!logs) return;
    if (Label* own = logs->Object().Get<Label>(); own && !logs->UIText) logs->UIText = *own;
    if (logs->UIText) logs->UIText->text = std::move(message);
  }

  Weak<Label> UIText;
};

}  // namespace tez
