#include "shell/settings/HelpPages.h"

#include <algorithm>
#include <cctype>

#include "data/analytics/AnalyticsManager.h"
#include "platform/device/Localisation.h"
#include "shell/TezRootBackButtonController.h"

namespace tez {

HelpPages::HelpPages(const Widget& slot, TezRootBackButtonController& back) : page(*this, slot) {
  back.Watch(BackRank::Help, page);
}

void HelpPages::Action_ShowHelp() {
  AnalyticsManager::LogEvent("click_help");
  std::string code(Localisation::CurrentLanguage().code);
  std::ranges::transform(code, code.begin(), [](unsigned char letter) { return std::tolower(letter); });
  page->Open("tezmind-help-google-" + code + ".html");
}

void HelpPages::OnApplicationPause(bool inBackground) {
  if (inBackground) page.Hide();
}

}  // namespace tez
