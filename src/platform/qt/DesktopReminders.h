#pragma once

#include <QString>

#include "platform/device/Notifications.h"

namespace tez {

// Delivers the engine's notifications through `waiterProgram` (tezmind-reminders), which outlives the app.
class DesktopReminders final : public Lifetime {
 public:
  explicit DesktopReminders(QString waiterProgram);

 private:
  void Replace(const std::vector<Notification>& notifications) const;
  bool StartWaiter(const std::vector<Notification>& notifications) const;

  const QString waiterProgram;
  const QString folder;
};

}  // namespace tez
