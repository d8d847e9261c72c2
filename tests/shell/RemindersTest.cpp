/*
 * Sets the clock to a local time in Paris, has the reminders scheduled and reads back the pending
 * list. A finished training leaves five reminders over two weeks, and an unfinished one adds a
 * sixth for the same evening. The later tests cover when that list is filled or emptied, and how
 * the popup's answer changes the setting behind it.
 */
#include <gmock/gmock.h>

#include "catalogue/TezEvent.h"
#include "data/account/AuthManager.h"
#include "data/models/TezGame.h"
#include "data/training/TrainingDataManager.h"
#include "platform/device/Calendar.h"
#include "platform/device/Localisation.h"
#include "platform/device/Notifications.h"
#include "platform/ui/Alert.h"
#include "shell/reminders/NotificationManager.h"
#include "support/Sandbox.h"

namespace tez {
namespace {

using namespace std::chrono;
using testing::IsEmpty;
using testing::SizeIs;

struct RemindersTest : testing::Test, Sandbox {
  // Two days before the clocks go forward in Paris.
  static constexpr LocalDate kToday = LocalDate(2025y / 3 / 28);

  RemindersTest() {
    Calendar::SetTimeZone("Europe/Paris");
    Settings().showLocalReminders = true;
  }

  static TezGameModel& Settings() { return TezGame::Instance().model; }
  static const std::vector<Notification>& Pending() { return Notifications::Instance().Scheduled(); }

  // Takes a local time of day and converts it to UTC for the engine's clock, which has to be set
  // first because the reminders are worked out from it.
  void LeaveAt(seconds timeOfDay) {
    engine->clock.SetUtc(Calendar::ToUtc(kToday + timeOfDay));
    NotificationManager::Instance()->ScheduleReminders();
  }
};

TEST_F(RemindersTest, FiveFallInWakingHoursOverTwoWeeks) {
  // Keeps this evening's reminder out of the list, leaving the five for later days.
  TrainingDataManager::Instance()->model.state = TezTrainingState::Done;
  // Repeated because a single round could miss an hour or a title that comes up only now and then.
  for (int attempt = 0; attempt < 100; ++attempt) {
    LeaveAt(17h + 30min);
    std::vector<long> daysAhead;
    for (const Notification& reminder : Pending()) {
      const LocalDate date = Calendar::DateOf(reminder.when);
      daysAhead.push_back((date - kToday).count());
      // Compared in local time, since the dates lie on both sides of the clock change.
      ASSERT_GT(Calendar::ToLocal(reminder.when), date + 7h);
      ASSERT_NE(reminder.title, Localisation::Text("notification/title1"));
    }
    ASSERT_THAT(daysAhead, testing::ElementsAre(1, 2, 3, 7, 14));
  }
  EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(RemindersTest, AnUnfinishedTrainingAddsOneThisEvening) {
  // Time of leaving and the time the reminder is due after. Several rows sit on either side of a
  // step: leaving at 15:59:59 gives 19:00, one second later 20:00.
  const std::pair<seconds, seconds> cases[] = {
      {0h, 19h},  {16h - 1s, 19h}, {16h, 20h},         {18h, 22h},
      {20h, 23h}, {22h - 1s, 23h}, {22h, 23h + 30min}, {23h - 1s, 23h + 30min}};
  for (const auto& [leaving, expected] : cases) {
    LeaveAt(leaving);
    ASSERT_THAT(Pending(), SizeIs(6)) << leaving.count();
    // The evening reminder is last in the list although it is the soonest. It may come 1 to 29
    // seconds after the expected time.
    const auto late = Calendar::ToLocal(Pending().back().when) - (kToday + expected);
    EXPECT_TRUE(late >= 1s && late <= 29s) << leaving.count();
    EXPECT_EQ(Pending().back().text, Localisation::Text("notification/desc1"));
  }
  // From 23:00 on it is too late for an evening reminder, so only the five remain.
  LeaveAt(23h);
  EXPECT_THAT(Pending(), SizeIs(5));
}

TEST_F(RemindersTest, OneSetIsPendingWhileASignedInPlayerWhoAgreedIsAway) {
  // Left pending before the manager is first asked for, which must clear it.
  Notifications::Instance().Schedule({{kStart, "From the last run", ""}});
  const NotificationManager& manager = *NotificationManager::Instance();
  EXPECT_THAT(Pending(), IsEmpty());

  engine->SetBackground(true);
  EXPECT_THAT(Pending(), IsEmpty()) << "not signed in";
  engine->SetBackground(false);

  AuthManager::Instance()->AnonymousSignUp({});
  Settle();
  // Going to the background after this schedules again; six pending, not twelve, shows that the
  // new set replaces the old.
  manager.ScheduleReminders();
  engine->SetBackground(true);
  EXPECT_THAT(Pending(), SizeIs(6)) << "quitting";
  engine->SetBackground(false);
  EXPECT_THAT(Pending(), IsEmpty());
  engine->SetBackground(true);
  EXPECT_THAT(Pending(), SizeIs(6)) << "minimising";

  Settings().showLocalReminders = false;
  manager.ScheduleReminders();
  EXPECT_THAT(Pending(), IsEmpty());
}

TEST_F(RemindersTest, OnlyAYesSwitchesThemOn) {
  for (const auto choice : {Alerts::Choice::Positive, Alerts::Choice::Negative, Alerts::Choice::Back}) {
    // Empty until UI_UPDATED arrives, so the comparisons below also prove that the event was sent.
    std::optional<bool> toggle;
    Spawn<Component>().Listen(TezEvent::UI_UPDATED, [&] { toggle = Settings().showLocalReminders; });
    NotificationManager::Instance()->ReminderPopup();
    // A second call while the first is waiting must not queue another alert; one answer has to
    // leave none.
    NotificationManager::Instance()->ReminderPopup();
    RunFor(0.9);
    EXPECT_FALSE(Alerts::Instance().Current());
    RunFor(0.2);
    // The fixture switched reminders on, so the popup has to switch them off before the player
    // answers.
    EXPECT_EQ(toggle, false);

    Alerts::Instance().Answer(choice);
    const bool agreed = choice == Alerts::Choice::Positive;
    EXPECT_EQ(toggle, agreed);
    EXPECT_FALSE(Alerts::Instance().Current());
    Relaunch();
    EXPECT_EQ(Settings().showLocalReminders, agreed);
    EXPECT_TRUE(Settings().didShowLocalRemindersPopup);
  }
  EXPECT_THAT(log.Errors(), IsEmpty());
}

}  // namespace
}  // namespace tez
