#pragma once

#include "shell/panels/LazyPanel.h"
#include "shell/panels/PagePanel.h"

namespace tez {

class TezRootBackButtonController;

// The help and legal pages of the main scene. Going to the background closes them.
class HelpPages final : public Component {
 public:
  HelpPages(const Widget& slot, TezRootBackButtonController& back);

  void Action_ShowHelp();
  void Action_ShowPP() { page->OpenTranslated(PagePanel::kPrivacyPolicy); }
  void Action_ShowTOS() { page->OpenTranslated(PagePanel::kTermsOfService); }

 private:
  void OnApplicationPause(bool inBackground) override;

  LazyPanel<PagePanel> page;
};

}  // namespace tez
