/*
 * Keeps the local reminders in line with the player's wish and whereabouts. Going to the
 * background schedules a fresh set for a signed-in player, and coming back, like starting up,
 * cancels it. A set holds one reminder for each listed day and perhaps one for this evening. The
 * wish itself is a stored setting, which the consent dialog changes and ScheduleReminders reads.
 */
#include "shell/reminders/NotificationManager.h"

#include <algorithm>

#include "catalogue/TezEvent.h"
#include "data/account/AuthManager.h"
#include "data/models/TezGame.h"
#include "data/training/TrainingDataManager.h"
#include "platform/device/Calendar.h"
#include "platform/device/Localisation.h"
#include "platform/device/Notifications.h"
#include "platform/ui/Alert.h"

namespace tez {
namespace {

using namespace std::chrono;
using Localisation::Text;

// A reminder falls on each of these days from today, at a random time from the morning on.
constexpr int kReminderDays[] = {1, 2, 3, 7, 14};
constexpr seconds kMorning = 7h;

// The numbers in the terms of the texts.
constexpr int kTodayMessage = 1;
constexpr int kMessages[] = {2, 3, 4, 5, 6, 7};

// The later the player leaves with the training unfinished, the nearer to midnight the reminder comes.
struct EveningSlot {
  // Time left until midnight must exceed this for the slot to apply. It is larger than
  // beforeMidnight in each slot, so the reminder lies ahead of the moment of leaving.
  seconds leftAbove;
  seconds beforeMidnight;
};
// Sorted from most to least time left, because the first match wins. Leaving at 17:00 leaves 7 h:
// not above 8 h, but above 6 h, so the reminder comes 4 h before midnight, at 20:00.
constexpr EveningSlot kEveningSlots[] = {{8h, 5h}, {6h, 4h}, {4h, 2h}, {2h, 1h}, {1h, 30min}};

seconds RandomSecondsBelow(seconds limit) { return seconds(Random::Range(1, static_cast<int>(limit.count()))); }

// Takes local time and converts it to UTC for the notification. Message 3 uses the terms
// "notification/title3" and "notification/desc3", so each number in the tables above needs both.
Notification Reminder(LocalTime when, int message) {
  return {.when = Calendar::ToUtc(when),
          .title = Text(fmt::format("notification/title{}", message)),
          .text = Text(fmt::format("notification/desc{}", message))};
}

void SetReminders(bool wanted) {
  TezGame::Instance().model.showLocalReminders = wanted;
  TezGame::Instance().Save();
}

}  // namespace

void NotificationManager::ClearNotifications() const {
  CustomDebug::Log("ClearNotifications");
  Notifications::Instance().CancelAll();
}

void NotificationManager::ScheduleReminders() const {
  if (!TezGame::Instance().model.showLocalReminders) return ClearNotifications();
  CustomDebug::Log("SCHEDULING REMINDERS");

  const auto now = floor<seconds>(Calendar::ToLocal(UtcNow()));
  const LocalDate today = floor<days>(now);
  std::vector<Notification> reminders;
  for (const int day : kReminderDays) {
    // The random part stays below 17 h, so a reminder falls between 07:00 and midnight of its own
    // day and does not spill into the next.
    const LocalTime when = today + days(day) + kMorning + RandomSecondsBelow(24h - kMorning);
    reminders.push_back(Reminder(when, RandomOne(kMessages)));
  }

  const LocalDate midnight = today + days(1);
  const auto* slot = std::ranges::find_if(kEveningSlots, [&](EveningSlot s) { return midnight - now > s.leftAbove; });
  // With an hour or less left no slot matches, and the evening reminder is left out, as it is when
  // today's training is done.
  if (slot != std::end(kEveningSlots) && TrainingDataManager::Instance()->model.state != TezTrainingState::Done) {
    reminders.push_back(Reminder(midnight - slot->beforeMidnight + RandomSecondsBelow(30s), kTodayMessage));
  }
  Notifications::Instance().Schedule(std::move(reminders));
}

void NotificationManager::OnApplicationPause(bool inBackground) {
  CustomDebug::Log("NotificationManager: in the background: {}", inBackground);
  if (!inBackground) {
    ClearNotifications();
  } else if (AuthManager::Instance()->IsAuthenticated()) {
    ScheduleReminders();
  }
}

void NotificationManager::ReminderPopup() {
  // While an earlier request is still waiting, another one is ignored, so the question is not
  // queued twice.
  if (!popup.IsRunning()) popup = Invoke(1, [this] { AskForConsent(); });
}

void NotificationManager::AskForConsent() {
  const auto consent = [] {
    SetReminders(true);
    SendEvent(TezEvent::UI_UPDATED);
  };
  // Set before SetReminders, whose save then stores this flag too.
  TezGame::Instance().model.didShowLocalRemindersPopup = true;
  // Reminders are off until the player agrees. Declining therefore needs no action of its own.
  SetReminders(false);
  Alerts::Instance().Show({.title = Text("popup/title/enablereminders"),
                           .message = Text("popup/message/enablereminders"),
                           .positive = {Text("popup/button/yesenable"), consent},
                           .negative = Alert::Button{Text("popup/nothanks")}});
  SendEvent(TezEvent::UI_UPDATED);
}

}  // namespace tez
