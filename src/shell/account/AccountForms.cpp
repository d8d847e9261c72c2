#include "shell/account/AccountForms.h"

#include "core/Email.h"
#include "data/account/AuthManager.h"
#include "data/analytics/AnalyticsManager.h"
#include "shell/account/AccountAlerts.h"

namespace tez {
namespace {

using enum EmailCredentialErrorCode;

std::nullopt_t Refuse(std::string_view messageTerm) {
  ShowAlert(messageTerm);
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
  EmailCredential credential = registerPanel->Credential();
  if (registerPanel->Name().empty()) return Refuse("popup/message/noname");
  if (place == AccountPlace::Onboarding && credential.password.empty()) return Refuse("popup/message/emptypassword");
  switch (credential.ErrorCode()) {
    case EmptyEmail: return Refuse("popup/message/noemail");
    case EmptyPassword: return Refuse("popup/message/nopassword");
    case InvalidEmail: return Refuse("popup/message/validemail");
    case None: break;
  }
  return credential;
}

std::optional<EmailCredential> AccountForms::CheckLogIn() {
  EmailCredential credential = loginPanel->Credential();
  switch (credential.ErrorCode()) {
    case EmptyEmail: return Refuse("popup/message/emptyemail");
    case EmptyPassword:
      return Refuse(place == AccountPlace::Onboarding ? "onboarding/popup/nopassword" : "popup/message/emptypassword");
    case InvalidEmail: ResetInputFields(); return Refuse("popup/message/validemail");
    case None: break;
  }
  return credential;
}

std::optional<std::string> AccountForms::CheckPasswordReset() {
  std::string email = passwordResetPanel->Email();
  if (IsEmailValid(email)) return email;
  ResetInputFields();
  return Refuse(email.empty() ? "popup/message/emptyemail" : "popup/message/validemail");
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
  AuthManager::Instance()->EmailSignIn(*credential, BeginRequest(std::move(signedIn), failed));
}

TezResponseAction AccountForms::BeginRequest(std::function<void()> succeeded, TezResponseAction::Error failed) {
  loadingPanel->InstantShow();
  return {owner, [succeeded = std::move(succeeded)](const TezSuccessData&) { succeeded(); },
          [this, failed = std::move(failed)](const TezErrorData& error) {
            HideLoading();
            failed(error);
          }};
}

void AccountForms::ResetInputFields() const {
  if (auto* form = registerPanel.IfLoaded()) form->Clear();
  if (auto* form = loginPanel.IfLoaded()) form->Clear();
  if (auto* form = passwordResetPanel.IfLoaded()) form->Clear();
}

void AccountForms::HideForms() {
  registerPanel.Hide();
  loginPanel.Hide();
  passwordResetPanel.Hide();
}

void LogSignUp(std::string method) {
  AnalyticsManager::LogEvent(StandardAnalytics::kEventSignUp,
                             {{StandardAnalytics::kParameterSignUpMethod, std::move(method)}});
}

}  // namespace tez
