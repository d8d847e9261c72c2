#pragma once

#include "platform/ui/Widgets.h"
#include "shell/account/FormPanels.h"
#include "shell/panels/TezPanel.h"
#include "shell/startup/VersionUpdater.h"

namespace tez {

class OnboardingWelcome final : public TezPanel {
 public:
  explicit OnboardingWelcome(const Widget& slot) : TezPanel(slot, "OnboardingWelcome") {
    ShowVersion({view, "version"});
  }
};

// The choice between Facebook, e-mail and signing up later.
class OnboardingSignUp final : public TezPanel {
 public:
  explicit OnboardingSignUp(const Widget& slot) : TezPanel(slot, "OnboardingSignUp") { OfferFacebook(view); }

  // Leaves Facebook and logging in.
  void SetLocked(bool locked) const {
    signupEmailButton.SetEnabled(!locked);
    signupLaterButton.SetEnabled(!locked);
  }

  // It leads to the questionnaire, and shows only to a player who has come from there.
  ButtonWidget signupGameSelectBackButton{view, "back"};

 private:
  ButtonWidget signupEmailButton{view, "email"};
  ButtonWidget signupLaterButton{view, "later"};
};

}  // namespace tez
