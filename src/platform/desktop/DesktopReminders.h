#pragma once

#include <QString>

#include "platform/device/Notifications.h"

namespace tez {

// Delivers the engine's notifications through `waiterProgram` (tezmind-reminders), which outlives the app. An entry in
// `autostartFolder` starts it again after the user logs in, for as long as reminders are pending.
class DesktopReminders final : public Lifetime {
 public:
  DesktopReminders(QString waiterProgram, QString autostartFolder);

 private:
  void Replace(const std::vector<Notification>& notifications) const;
  bool StartWaiter(const std::vector<Notification>& notifications) const;

  const QString waiterProgram;
  const QString folder;
  const QString autostartEntry;
};

}  // namespace tez
