#pragma once

#include <functional>
#include <optional>
#include <string>

#include "data/account/TezResponseData.h"
#include "shell/account/FormPanels.h"
#include "shell/account/LoadingPanel.h"
#include "shell/panels/LazyPanel.h"

namespace tez {

// What onboarding and the menu's account screens share: the forms with their checks, the log-in requests, and the
// overlay that covers the scene while a request is in flight.
class AccountForms {
 public:
  // `scene` has the slots "screens" and "overlay".
  AccountForms(Component& owner, const Widget& scene, AccountPlace place);

  // What was typed; or none, after an alert that says what is wrong with it.
  std::optional<EmailCredential> CheckSignUp();
  std::optional<std::string> CheckPasswordReset();

  void FacebookSignIn(std::function<void()> signedIn);
  void EmailSignIn(std::function<void()> signedIn);

  // Shows the overlay, and gives the action for the request. A failure hides the overlay; a success leaves it, so that
  // nothing can be pressed before the scene changes.
  TezResponseAction BeginRequest(std::function<void()> succeeded, TezResponseAction::Error failed);
  void HideLoading() { loadingPanel.Hide(); }
  bool IsLoading() const { return loadingPanel.IsVisible(); }
  // What the back key does while the overlay shows: it abandons a login that waits for the browser.
  void CancelLogin() const {
    if (const LoadingPanel* overlay = loadingPanel.IfLoaded()) overlay->Cancel();
  }

  void ResetInputFields() const;
  void HideForms();

  LazyPanel<RegisterPanel> registerPanel;
  LazyPanel<LoginPanel> loginPanel;
  LazyPanel<PasswordResetPanel> passwordResetPanel;

 private:
  std::optional<EmailCredential> CheckLogIn();

  Component& owner;
  AccountPlace place;
  LazyPanel<LoadingPanel> loadingPanel;
};

// The method is "Anonymous", "Email" or "Facebook".
void LogSignUp(std::string method);

}  // namespace tez
