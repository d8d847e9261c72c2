/*
 * Leads a player through the onboarding screens to an account. The view's events either change the
 * screen or start a request, whose callbacks come from forms and whose work AuthManager does.
 * Signing up and signing in both end in Completed, but only signing up hands over the
 * questionnaire's answers. Where back leads follows from the panel that is visible; just the
 * log-in form needs a flag for it.
 */
#include "shell/onboarding/TezOnboardingUIController.h"

#include "data/account/AuthManager.h"
#include "data/analytics/AnalyticsManager.h"
#include "data/models/TezGame.h"
#include "platform/scene/Templates.h"
#include "platform/ui/Application.h"
#include "shell/account/AccountAlerts.h"
#include "shell/panels/QuitDialog.h"

namespace tez {
namespace {

const Template kScene(
    "TezOnboarding", [](SceneObject& scene) { scene.Add<TezOnboardingUIController>(); }, Template::Kind::Scene);

}  // namespace

void TezOnboardingUIController::Awake() {
  BindScreens();
  BindAccountActions();
  Application::Instance().backPressed.Connect(*this, [this] { OnBackPressed(); });

  const TezOnboardingState state = TezOnboardingController::Instance()->model.state;
  CustomDebug::Log("{}", EnumName(state));
  if (state == TezOnboardingState::QuestionsComplete) {
    // The questions were completed before this scene began, so there is no way back to them.
    // OnBackPressed goes by this button's visibility, and from here asks to quit instead.
    signupPanel->signupGameSelectBackButton.SetVisible(false);
    ShowSignUp();
  } else {
    ShowWelcome();
  }
}

void TezOnboardingUIController::BindScreens() {
  view.On("back", [this] { OnBackPressed(); });
  view.On("start", [this] {
    AnalyticsManager::LogEvent(StandardAnalytics::kEventTutorialBegin);
    ShowPage(0);
  });
  view.On("next", [this] { NextPage(); });
  view.On("showRegister", [this] { ShowForm(*forms.registerPanel); });
  view.On("showLogIn", [this] {
    // Must be read before ShowForm hides the welcome panel. False stands for the sign-up and the
    // registration form alike: from a log-in opened on either, back leads to the sign-up.
    loginLeadsBackToWelcome = welcomePanel.IsVisible();
    ShowForm(*forms.loginPanel);
  });
  view.On("showPasswordReset", [this] { ShowForm(*forms.passwordResetPanel); });
  view.On("showTerms", [this] { tosppPanel->OpenTranslated(PagePanel::kTermsOfService); });
  view.On("showPrivacy", [this] { tosppPanel->OpenTranslated(PagePanel::kPrivacyPolicy); });
}

void TezOnboardingUIController::BindAccountActions() {
  view.On("facebookSignUp", [this] { FacebookSignUp(); });
  view.On("emailSignUp", [this] { SignUp(); });
  view.On("anonymousSignUp", [this] { AnonymousSignUp(); });
  view.On("facebookLogIn", [this] { forms.FacebookSignIn([this] { SignedInSuccessfully(); }); });
  view.On("emailLogIn", [this] { forms.EmailSignIn([this] { SignedInSuccessfully(); }); });
  view.On("resetPassword", [this] { ResetPassword(); });
}

void TezOnboardingUIController::HideScreens() {
  welcomePanel.Hide();
  questionnaire.Hide();
  signupPanel.Hide();
  passwordThanksPanel.Hide();
  forms.HideForms();
}

void TezOnboardingUIController::ShowWelcome() {
  HideScreens();
  welcomePanel->Show();
}

void TezOnboardingUIController::ShowPage(int page) {
  // From page to page the panel stays, and so does the keyboard's focus.
  if (!questionnaire.IsVisible()) HideScreens();
  questionnaire->ShowPage(page);
}

void TezOnboardingUIController::NextPage() {
  // On the last page, going on completes the questions instead of turning the page.
  if (questionnaire->Page() < Questionnaire::kLastPage) return ShowPage(questionnaire->Page() + 1);
  SetQuestionsComplete();
  ShowSignUp();
}

// The saved state makes Awake open the sign-up after a restart, instead of starting over at the
// welcome. The answers aren't part of it; they stay in the draft until an account exists.
void TezOnboardingUIController::SetQuestionsComplete() {
  TezOnboardingController& onboarding = *TezOnboardingController::Instance();
  onboarding.model.state = TezOnboardingState::QuestionsComplete;
  onboarding.model.Updated();
  onboarding.SaveModel();
}

void TezOnboardingUIController::ShowSignUp() {
  HideScreens();
  // The lock is read anew at each opening, so one saved earlier takes effect here too.
  signupPanel->SetLocked(TezGame::Instance().model.isSignupLocked);
  signupPanel->Show();
}

void TezOnboardingUIController::ShowForm(EmailForm& form) {
  HideScreens();
  form.Open();
}

void TezOnboardingUIController::OnBackPressed() {
  // The order of these tests matters. While a request runs, back cancels it and leaves the screen
  // alone. The page with the terms comes next because it lies over a screen that is still visible:
  // tested later, back would change the screen beneath and leave the page open.
  if (forms.IsLoading()) return forms.CancelLogin();
  if (tosppPanel.IsVisible()) {
    tosppPanel.Hide();
  } else if (forms.registerPanel.IsVisible()) {
    CustomDebug::Log("Register panel -> SignUp");
    ShowSignUp();
  } else if (signupPanel.IsVisible() && signupPanel->signupGameSelectBackButton.IsVisible()) {
    CustomDebug::Log("SignUp panel -> Game Select");
    ShowPage(Questionnaire::kLastPage);
  } else if (passwordThanksPanel.IsVisible()) {
    CustomDebug::Log("Password Thanks Panel -> LogIn");
    ShowForm(*forms.loginPanel);
  } else if (forms.passwordResetPanel.IsVisible()) {
    CustomDebug::Log("Password Reset Panel -> LogIn");
    // The focus goes back to the link that opened the reset.
    HideScreens();
    forms.loginPanel->Show();
  } else if (forms.loginPanel.IsVisible()) {
    CustomDebug::Log("LogIn Panel -> {}", loginLeadsBackToWelcome ? "Welcome" : "SignUp");
    loginLeadsBackToWelcome ? ShowWelcome() : ShowSignUp();
  } else if (questionnaire.IsVisible()) {
    // From page 1 back leads to the introduction, page 0, and from there to the welcome.
    questionnaire->Page() > 0 ? ShowPage(questionnaire->Page() - 1) : ShowWelcome();
  } else {
    AskToQuit();
  }
}

void TezOnboardingUIController::DisableEmailSignup() {
  TezGame::Instance().model.isSignupLocked = true;
  TezGame::Instance().Save();
  // This loads the panel if it wasn't used yet, so the method can be called whatever screen is
  // showing.
  signupPanel->SetLocked(true);
}

void TezOnboardingUIController::FacebookSignUp() {
  const auto failed = [](const TezErrorData& error) {
    ShowError(error, {{TezErrorType::FacebookAccessDenied, "popup/message/facebookconnect"}});
  };
  // BeginRequest joins the two outcomes into the one callback that AuthManager takes.
  AuthManager::Instance()->FacebookSignUp(forms.BeginRequest([this] { SignedUpSuccessfully("Facebook"); }, failed));
}

void TezOnboardingUIController::SignUp() {
  const auto credential = forms.CheckSignUp();
  // Without a credential no request begins, and the form stays as it is.
  if (!credential) return;
  const auto failed = [this](const TezErrorData& error) {
    forms.ResetInputFields();
    ShowError(error, {{TezErrorType::InvalidPassword, "popup/button/incorrectPassword"}});
  };
  AuthManager::Instance()->EmailSignUp(*credential,
                                       forms.BeginRequest([this] { SignedUpSuccessfully("Email"); }, failed));
}

void TezOnboardingUIController::AnonymousSignUp() {
  const auto failed = [this](const TezErrorData& error) {
    forms.ResetInputFields();
    ShowError(error);
  };
  AuthManager::Instance()->AnonymousSignUp(forms.BeginRequest([this] { SignedUpSuccessfully("Anonymous"); }, failed));
}

void TezOnboardingUIController::ResetPassword() {
  const auto email = forms.CheckPasswordReset();
  if (!email) return;
  // Unlike the other successes this one stays in the scene, so it takes down the loading display
  // itself and moves on to the confirmation.
  const auto sent = [this] {
    forms.ResetInputFields();
    forms.HideLoading();
    HideScreens();
    passwordThanksPanel->Show();
  };
  const auto failed = [this](const TezErrorData& error) {
    forms.ResetInputFields();
    ShowError(error, {{TezErrorType::ResetPasswordEmailNotRegistered, "popup/button/doesNotExist"},
                      {TezErrorType::ResetPasswordNeedsMail, "popup/message/resetneedsmail"}});
  };
  AnalyticsManager::LogEvent("reset_password");
  AuthManager::Instance()->ResetPassword(*email, forms.BeginRequest(sent, failed));
}

void TezOnboardingUIController::SignedUpSuccessfully(std::string method) {
  LogSignUp(std::move(method));
  // Must precede Completed, which discards the draft; the other way round the answers would be
  // lost.
  TezOnboardingController::Instance()->FinalizeOnboarding(AnswerDraft::Load());
  Completed();
}

// An account that already exists doesn't take over the draft: Completed drops whatever was
// answered before the log-in.
void TezOnboardingUIController::SignedInSuccessfully() {
  AnalyticsManager::LogEvent(StandardAnalytics::kEventLogin);
  Completed();
}

// The common end of signing up and signing in. A failed request never gets here, so the draft
// remains for the next attempt.
void TezOnboardingUIController::Completed() {
  AnswerDraft::Discard();
  AnalyticsManager::LogEvent(StandardAnalytics::kEventTutorialComplete);
  // The forms are still used after this call, so it relies on LoadScene not destroying this
  // component before it returns.
  Engine::Current().LoadScene("TezRoot");
  forms.ResetInputFields();
}

}  // namespace tez
