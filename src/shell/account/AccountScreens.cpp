/*
 * Runs the menu's account forms: view events open a form or start a request, and HandleBack closes
 * the form or cancels a waiting login. Attaching an identity keeps the scene and only refreshes
 * the menu. Logging in asks first, because it overwrites the current progress, and then loads the
 * main scene anew; signing out loads onboarding. The requests take their actions from the shared
 * forms, so the overlay covers the scene while one runs.
 */
#include "shell/account/AccountScreens.h"

#include "catalogue/TezEvent.h"
#include "data/account/AuthManager.h"
#include "data/analytics/AnalyticsManager.h"
#include "platform/ui/Alert.h"
#include "shell/account/AccountAlerts.h"

namespace tez {

void AccountScreens::Awake() {
  view.On("back", [this] { HandleBack(); });
  view.On("showLogIn", [this] { ShowLogIn(); });
  view.On("facebookSignUp", [this] { SignUpFacebookAttach(); });
  view.On("emailSignUp", [this] { SignUpEmailAttach(); });
  view.On("facebookLogIn", [this] { LogInFacebookPrompt(); });
  view.On("emailLogIn", [this] { LogInEmailPrompt(); });
}

void AccountScreens::ShowSignUp() {
  forms.HideForms();
  forms.registerPanel->Open();
}

void AccountScreens::ShowLogIn() {
  forms.HideForms();
  forms.loginPanel->Open();
}

bool AccountScreens::HandleBack() {
  if (forms.IsLoading()) {
    // The press counts as used even if there is no browser login to cancel, so the form beneath
    // stays open and no later handler gets the key.
    forms.CancelLogin();
    return true;
  }
  // Read before the forms are hidden, since afterwards the answer would be lost. The reset form is
  // not asked about, as the login form offers it only in onboarding.
  const bool wasOpen = forms.registerPanel.IsVisible() || forms.loginPanel.IsVisible();
  forms.HideForms();
  return wasOpen;
}

void AccountScreens::SignUpFacebookAttach() {
  const auto failed = [](const TezErrorData& error) {
    ShowError(error, {{TezErrorType::FacebookAccessDenied, "popup/message/facebookconnect"},
                      {TezErrorType::MergeProfiles, "popup/message/facebookused"}});
  };
  AuthManager::Instance()->FacebookAttach(forms.BeginRequest([this] { Attached("Facebook"); }, failed));
}

void AccountScreens::SignUpEmailAttach() {
  const auto credential = forms.CheckSignUp();
  if (!credential) return;
  const auto failed = [this](const TezErrorData& error) {
    forms.ResetInputFields();
    // Both errors get the same message: either way the player is told that the address is in use.
    ShowError(error, {{TezErrorType::MergeProfiles, "popup/message/emailused"},
                      {TezErrorType::InvalidPassword, "popup/message/emailused"}});
  };
  AuthManager::Instance()->EmailAttach(*credential, forms.BeginRequest([this] { Attached("Email"); }, failed));
}

void AccountScreens::Attached(std::string method) {
  LogSignUp(std::move(method));
  forms.HideForms();
  // A success leaves the overlay up for a change of scene. None follows here, so it must be taken
  // down by hand or the menu would stay covered.
  forms.HideLoading();
  forms.ResetInputFields();
  // TezRootController listens for this and updates the tabs, training and settings.
  SendEvent(TezEvent::UI_UPDATED);
}

void AccountScreens::LogInFacebookPrompt() {
  WarnOfOverwriting(
      "You are about to log in using your Facebook account. All current progress will be overwritten. Do you want to "
      "proceed?",
      [this] { forms.FacebookSignIn([this] { Completed(); }); });
}

void AccountScreens::LogInEmailPrompt() {
  // The form is checked inside EmailSignIn, so an empty field is reported only after the player
  // has accepted the warning.
  WarnOfOverwriting(
      "You are about to log in with Email. All current progress will be overwritten. Do you want to proceed?",
      [this] { forms.EmailSignIn([this] { Completed(); }); });
}

void AccountScreens::WarnOfOverwriting(std::string message, std::function<void()> logIn) const {
  Alerts::Instance().Show(*this, {.title = "Warning!",
                                  .message = std::move(message),
                                  .positive = {"Yes, Overwrite and Log In", std::move(logIn)},
                                  .negative = Alert::Button{"No, Continue Playing"},
                                  .destructive = true});
}

void AccountScreens::Completed() const {
  Engine::Current().LoadScene("TezRoot");
  // The forms are used after LoadScene, so this component must still exist when that call returns.
  forms.ResetInputFields();
}

void AccountScreens::AuthSignOut(const Widget& settingsSignOutButton) {
  settingsSignOutButton.SetEnabled(false);
  const auto signedOut = [] {
    Engine::Current().LoadScene("TezOnboarding");
    AnalyticsManager::LogEvent("logout");
  };
  // The button is captured by copy, since the caller's reference may be gone when the answer
  // comes. Only a failure enables it again; a success leaves the scene.
  AuthManager::Instance()->SignOut(forms.BeginRequest(signedOut, [settingsSignOutButton](const TezErrorData&) {
    settingsSignOutButton.SetEnabled(true);
    ShowAlert("popup/message/signouterror", "popup/title/sorry");
  }));
}

}  // namespace tez
