/*
 * Records a quit request, and offers a back press in turn to the alert showing, the
 * `takesBackFirst` hook and the signal.
 */
#include "platform/ui/Application.h"

#include "platform/scene/Engine.h"
#include "platform/ui/Alert.h"

namespace tez {

void Application::RequestQuit() {
  quitRequested = true;
  Engine::Current().SetBackground(true);
}

void Application::PressBack() const {
  if (Alerts& alerts = Alerts::Instance(); alerts.Current()) {
    alerts.Answer(Alerts::Choice::Back);
  } else if (!takesBackFirst()) {
    backPressed.Emit();
  }
}

}  // namespace tez
