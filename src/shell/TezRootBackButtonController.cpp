/*
 * Offers each back press to the handlers in the order of their BackRank, which is how the map
 * sorts them, and asks to quit if none returns true.
 */
#include "shell/TezRootBackButtonController.h"

#include "core/CustomDebug.h"
#include "platform/ui/Application.h"
#include "shell/panels/QuitDialog.h"

namespace tez {

void TezRootBackButtonController::Awake() {
  Application::Instance().backPressed.Connect(*this, [this] { OnBackPressed(); });
}

void TezRootBackButtonController::OnBackPressed() const {
  CustomDebug::Log("Back Button Pressed");
  for (const auto& [rank, handler] : handlers) {
    if (handler()) return;
  }
  AskToQuit();
}

}  // namespace tez
