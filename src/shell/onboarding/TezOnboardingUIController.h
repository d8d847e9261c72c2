#pragma once

#include <string>

#include "platform/scene/Component.h"
#include "platform/ui/SceneView.h"
#include "shell/account/AccountForms.h"
#include "shell/onboarding/OnboardingPanels.h"
#include "shell/onboarding/Questionnaire.h"
#include "shell/panels/LazyPanel.h"
#include "shell/panels/PagePanel.h"

namespace tez {

// The scene "TezOnboarding", for a player without an account. It shows one screen at a time, and ends by loading the
// main menu:
//
//   welcome -> questionnaire -> sign-up -> registration
//      '---------> log-in <--------'-----------'
//                    '-> password reset -> confirmation
class TezOnboardingUIController final : public Component {
 public:
  // From now until a sign-out, a new account can only be made with Facebook.
  void DisableEmailSignup();

 private:
  void Awake() override;
  void BindScreens();
  void BindAccountActions();

  void HideScreens();
  void ShowWelcome();
  void ShowPage(int page);
  void NextPage();
  void SetQuestionsComplete();
  void ShowSignUp();
  void ShowForm(EmailForm& form);
  void OnBackPressed();

  void FacebookSignUp();
  void SignUp();
  void AnonymousSignUp();
  void ResetPassword();
  void SignedUpSuccessfully(std::string method);
  void SignedInSuccessfully();
  void Completed();

  SceneView view{*this, "TezOnboarding"};
  Widget screens{view, "screens"};
  LazyPanel<OnboardingWelcome> welcomePanel{*this, screens};
  LazyPanel<Questionnaire> questionnaire{*this, screens};
  LazyPanel<OnboardingSignUp> signupPanel{*this, screens};
  LazyPanel<TezPanel> passwordThanksPanel{*this, screens, "PasswordThanksPanel"};
  LazyPanel<PagePanel> tosppPanel{*this, {view, "overlay"}};
  AccountForms forms{*this, view, AccountPlace::Onboarding};
  bool loginLeadsBackToWelcome = false;
};

}  // namespace tez
