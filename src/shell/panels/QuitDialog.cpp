/*
 * Shows an alert with two buttons, of which only the positive one carries an action, so declining
 * changes nothing here.
 */
#include "shell/panels/QuitDialog.h"

#include "platform/device/Localisation.h"
#include "platform/ui/Alert.h"
#include "platform/ui/Application.h"
#include "shell/reminders/NotificationManager.h"

namespace tez {

void AskToQuit() {
  const auto quit = [] {
    // Comes before the quit request, while the app is still running. With reminders switched off,
    // this call cancels the pending ones instead.
    NotificationManager::Instance()->ScheduleReminders();
    Application::Instance().RequestQuit();
  };
  Alerts::Instance().Show({.title = Localisation::Text("popup/title/quit"),
                           .message = Localisation::Text("popup/message/quit"),
                           .positive = {Localisation::Text("training/pause/quit"), quit},
                           .negative = Alert::Button{Localisation::Text("popup/keepplaying")}});
}

}  // namespace tez
