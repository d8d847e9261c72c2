#pragma once

#include "core/Singleton.h"

namespace tez {

// Reminds a player who agreed to it to come back. One set is scheduled on leaving the app and cancelled on returning.
class NotificationManager final : public Singleton<NotificationManager> {
 public:
  void ClearNotifications() const;
  // Replaces the pending set by a new one, or by none when reminders are switched off.
  void ScheduleReminders() const;
  // Asks, a second from now, whether the player wants reminders.
  void ReminderPopup();

 private:
  void Awake() override { ClearNotifications(); }
  void OnApplicationPause(bool inBackground) override;

  void AskForConsent();

  RoutineHandle popup;
};

}  // namespace tez
