/*
 * Fills in the version and sets up the optional buttons. Each is shown only if its address is
 * configured, which is tested once, in Awake, so a later change of the settings does not reach the
 * panel.
 */
#include "shell/settings/MoreInfoPanel.h"

#include "platform/device/Links.h"
#include "platform/device/SiteSettings.h"
#include "shell/rating/EmailSupport.h"
#include "shell/rating/RatingManager.h"
#include "shell/startup/VersionUpdater.h"

namespace tez {
namespace {

void Action_MoreApps() { Links::Instance().OpenWeb(Global<SiteSettings>().moreAppsUrl); }

}  // namespace

void MoreInfoPanel::Awake() {
  ShowVersion({view, "version"});
  // One name serves twice, for the widget to show or hide and for the event it sends, so the two
  // must match in the view.
  const auto offer = [this](const char* name, bool isAvailable, void (*action)()) {
    Widget(view, name).SetVisible(isAvailable);
    view.On(name, action);
  };
  offer("rate", RatingManager::HasRatingURL(), RatingManager::OpenRatingURL);
  offer("sendFeedback", EmailSupport::IsAvailable(), EmailSupport::OpenFeedback);
  offer("moreApps", Links::IsWebAddress(Global<SiteSettings>().moreAppsUrl), Action_MoreApps);
}

}  // namespace tez
