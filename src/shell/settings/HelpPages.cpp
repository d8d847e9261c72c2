/*
 * Opens the help page in the current language and hides the page viewer when the app leaves the
 * foreground.
 */
#include "shell/settings/HelpPages.h"

#include "data/analytics/AnalyticsManager.h"
#include "platform/device/Localisation.h"
#include "platform/device/TextServices.h"
#include "shell/TezRootBackButtonController.h"

namespace tez {

HelpPages::HelpPages(const Widget& slot, TezRootBackButtonController& back) : page(*this, slot) {
  back.Watch(BackRank::Help, page);
}

void HelpPages::Action_ShowHelp() {
  AnalyticsManager::LogEvent("click_help");
  // The language code "pt-BR" gives "tezmind-help-google-pt-br.html". There is no fallback to
  // English here, and Open throws on a name it lacks, so each language needs its help page.
  page->Open("tezmind-help-google-" + TextServices::ToLower(Localisation::CurrentLanguage().code) + ".html");
}

void HelpPages::OnApplicationPause(bool inBackground) {
  if (inBackground) page.Hide();
}

}  // namespace tez
