/*
 * Checks what was typed in the account forms and starts the log-in requests. A check copies the
 * text out of its panel and gives back either the value or, through Refuse, an alert and no value.
 * EmailSignIn sends nothing unless its check passes. Both sign-ins get their action from
 * BeginRequest, which puts up the overlay and wraps the caller's handlers.
 */
#include "shell/account/AccountForms.h"

#include "core/Email.h"
#include "data/account/AuthManager.h"
#include "data/analytics/AnalyticsManager.h"
#include "shell/account/AccountAlerts.h"

namespace tez {
namespace {

using enum EmailCredentialErrorCode;

// Says what is wrong with what was typed; once the player has read it, the cursor is in the field at fault.
std::nullopt_t Refuse(std::string_view messageTerm, const EmailForm& form, std::string_view field) {
  // The form is also the alert's owner, so the callback, which holds a reference to it, runs only
  // while the form lives. `field` is a view that is used after this call returns, so callers must
  // pass text that lasts, such as a literal.
  ShowAlert(form, messageTerm, [&form, field] { form.FocusField(field); });
  // A nullopt converts to an empty optional of any type, so each check can return the refusal as
  // its own result.
  return std::nullopt;
}

}  // namespace

AccountForms::AccountForms(Component& owner, const Widget& scene, AccountPlace place)
    : registerPanel(owner, {scene, "screens"}, place),
      loginPanel(owner, {scene, "screens"}, place),
      passwordResetPanel(owner, {scene, "screens"}),
      owner(owner),
      place(place),
      loadingPanel(owner, {scene, "overlay"}) {}

std::optional<EmailCredential> AccountForms::CheckSignUp() {
  const RegisterPanel& form = *registerPanel;
  EmailCredential credential = form.Credential();
  if (form.Name().empty()) return Refuse("popup/message/noname", form, "name");
  // Onboarding reports an empty password before ErrorCode is asked. With a name but neither
  // address nor password, the player there hears of the password first; in the menu the switch
  // decides.
  if (place == AccountPlace::Onboarding && credential.password.empty()) {
    return Refuse("popup/message/emptypassword", form, "password");
  }
  switch (credential.ErrorCode()) {
    case EmptyEmail: return Refuse("popup/message/noemail", form, "email");
    case EmptyPassword: return Refuse("popup/message/nopassword", form, "password");
    case InvalidEmail: return Refuse("popup/message/validemail", form, "email");
    case None: break;
  }
  return credential;
}

std::optional<EmailCredential> AccountForms::CheckLogIn() {
  const LoginPanel& form = *loginPanel;
  EmailCredential credential = form.Credential();
  switch (credential.ErrorCode()) {
    case EmptyEmail: return Refuse("popup/message/emptyemail", form, "email");
    case EmptyPassword:
      return Refuse(place == AccountPlace::Onboarding ? "onboarding/popup/nopassword" : "popup/message/emptypassword",
                    form, "password");
    case InvalidEmail: ResetInputFields(); return Refuse("popup/message/validemail", form, "email");
    case None: break;
  }
  return credential;
}

std::optional<std::string> AccountForms::CheckPasswordReset() {
  std::string email = passwordResetPanel->Email();
  if (IsEmailValid(email)) return email;
  // The address was copied above, so the choice of message below still goes by what was typed,
  // although the fields are now empty.
  ResetInputFields();
  return Refuse(email.empty() ? "popup/message/emptyemail" : "popup/message/validemail", *passwordResetPanel, "email");
}

void AccountForms::FacebookSignIn(std::function<void()> signedIn) {
  AuthManager::Instance()->FacebookSignIn(BeginRequest(std::move(signedIn), [](const TezErrorData& error) {
    ShowError(error, {{TezErrorType::FacebookAccessDenied, "popup/message/facebookconnect"}});
  }));
}

void AccountForms::EmailSignIn(std::function<void()> signedIn) {
  const auto credential = CheckLogIn();
  if (!credential) return;
  const auto failed = [this](const TezErrorData& error) {
    ResetInputFields();
    ShowError(error, {{TezErrorType::InvalidPassword, "popup/button/incorrectPassword"},
                      {TezErrorType::ProfileNotFound, "popup/button/doesNotExist"}});
  };
  // The argument is evaluated before the call, so the overlay is already up when the request
  // starts, even if it were to answer at once.
  AuthManager::Instance()->EmailSignIn(*credential, BeginRequest(std::move(signedIn), failed));
}

TezResponseAction AccountForms::BeginRequest(std::function<void()> succeeded, TezResponseAction::Error failed) {
  loadingPanel->InstantShow();
  return {owner, [succeeded = std::move(succeeded)](const TezSuccessData&) { succeeded(); },
          [this, failed = std::move(failed)](const TezErrorData& error) {
            // The overlay goes before the caller's handler runs, so a handler has only to deal
            // with the error.
            HideLoading();
            failed(error);
          }};
}

void AccountForms::ResetInputFields() const {
  // Forms that are not loaded have nothing to clear and are skipped. A visible form also puts the
  // cursor back in its first field.
  if (auto* form = registerPanel.IfLoaded()) form->Clear();
  if (auto* form = loginPanel.IfLoaded()) form->Clear();
  if (auto* form = passwordResetPanel.IfLoaded()) form->Clear();
}

void AccountForms::HideForms() {
  // This neither empties the fields nor touches the overlay; a caller that wants that too must do
  // it separately.
  registerPanel.Hide();
  loginPanel.Hide();
  passwordResetPanel.Hide();
}

void LogSignUp(std::string method) {
  AnalyticsManager::LogEvent(StandardAnalytics::kEventSignUp,
                             {{StandardAnalytics::kParameterSignUpMethod, std::move(method)}});
}

}  // namespace tez
