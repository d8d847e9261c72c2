#pragma once

#include "platform/desktop/DesktopKeyboard.h"
#include "platform/desktop/DesktopReminders.h"
#include "platform/desktop/RunningInstance.h"

namespace tez {

// Connects the running engine's links, notifications, keyring, keyboard and device description to the real desktop,
// and answers a second start on the same data directory.
// Only the game's main program makes one, so that no test opens a browser or leaves a reminder or a secret behind.
class Desktop final : public Lifetime {
 public:
  Desktop();

 private:
  DesktopReminders reminders;
  DesktopKeyboard keyboard;
  RunningInstance instance;
};

}  // namespace tez
