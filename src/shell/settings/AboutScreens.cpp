/*
 * Connects the view's buttons to the two panels and registers both with the back button
 * controller, each under its own rank.
 */
#include "shell/settings/AboutScreens.h"

#include "shell/TezRootBackButtonController.h"

namespace tez {

void AboutScreens::Awake() {
  view.On("closeMoreInfo", [this] { moreInfo.Hide(); });
  view.On("showCredits", [this] { credits->Show(); });
  view.On("closeCredits", [this] { credits.Hide(); });
  back.Watch(BackRank::MoreInfo, moreInfo);
  back.Watch(BackRank::Credit, credits);
}

}  // namespace tez
