/*
 * Tests the way into the app: where a launch leads, the questionnaire, the sign-up, log-in and
 * password forms, Facebook, and what happens when the server refuses or cannot be reached. Most
 * tests launch the app, walk through the screens with the helpers of OnboardingTest and check the
 * scene, the alert and the stored user. Some run a real ServerProcess, if need be with a mailbox
 * behind it or the Throttled door in front. Site settings are set after Relaunch and before
 * Launch, so they have to be given again for each run that needs them.
 */
#include <httplib.h>

#include <atomic>
#include <thread>

#include "AccountScreenTest.h"
#include "core/DateText.h"
#include "data/database/DBScore.h"
#include "data/models/TezGame.h"
#include "platform/device/Notifications.h"
#include "platform/ui/Application.h"
#include "shell/account/AccountAlerts.h"
#include "shell/onboarding/TezOnboardingUIController.h"
#include "support/AnalyticsEvents.h"
#include "support/Loopback.h"

namespace tez {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsSupersetOf;
using Key = OffscreenWindow::Key;

// Adds the walk through the questionnaire to the account helpers, and one string that tells which
// screens are up.
class OnboardingTest : public AccountScreenTest {
 protected:
  // Fetched on each call, since the tests look at the model again after a Relaunch.
  static const TezOnboardingModel& Document() { return TezOnboardingController::Instance()->model; }

  // The names of the screens that are up.
  std::string Screen() {
    // Names are joined with a space, so a screen that wrongly stays up below another makes the
    // comparison fail. With none up the result is empty.
    std::string names;
    for (const char* name : {"onboardingWelcome", "questionnaire", "onboardingSignUp", "registerPanel", "loginPanel",
                             "passwordResetPanel", "passwordThanksPanel", "pagePanel"}) {
      if (ui->IsVisible(name)) names += (names.empty() ? "" : " ") + std::string(name);
    }
    return names;
  }

  // From the welcome screen to the sign-up screen. `ticks` holds the numbers of the questions to tick on each page.
  void Answer(const std::vector<std::string>& ticks) {
    Click("start");
    // Passes the page that comes before the first questions.
    Click("next");
    for (const std::string& page : ticks) {
      // Each character is one question: "012" ticks three, an empty string leaves the page as it
      // is, and "11" ticks a question and unticks it again.
      for (const char question : page) Click(std::string("question") + question);
      Click("next");
    }
  }

  void OpenRegistration() {
    Launch(*this);
    SkipQuestionnaire(*this);
    Click("onboardingSignUp/email");
  }
};

// Four launches in turn: a new guest, the same guest again, the guest without a connection, and a
// guest whose stored id is refused. Only the last is sent back to the onboarding.
TEST_F(OnboardingTest, StartUpRoutesByTheStoredSignIn) {
  ReachMainMenu(*this);
  EXPECT_TRUE(TezUser::Instance().IsAnonymous());

  Relaunch();
  Launch(*this);
  EXPECT_EQ(Scene(), "TezRoot");
  EXPECT_TRUE(AuthManager::Instance()->IsAuthenticated());

  Relaunch();
  GoOffline();
  Launch(*this);
  EXPECT_EQ(Scene(), "TezRoot");
  EXPECT_FALSE(AuthManager::Instance()->IsAuthenticated());

  TezUser::Instance().model.anonymousId = "one that the backend refuses";
  // The next launch reads the stored user, so the changed id has to be saved.
  TezUser::Instance().SaveModel();
  Relaunch();
  Launch(*this);
  EXPECT_EQ(Scene(), "TezOnboarding");
}

// The server, behind a door that can refuse everyone for a while, as it does when another host at the player's
// address has used up the attempts.
class Throttled {
 public:
  // Forwards the posts below /v1/ to the real server and hands back its status and body, unless
  // `refusing` is set when the request comes in.
  explicit Throttled(const std::string& serverUrl) : server(serverUrl) {
    door.routes->Post("/v1/(.*)", [this](const httplib::Request& request, httplib::Response& response) {
      if (refusing) {
        response.status = 429;
        return response.set_content(
            R"({"status": 429, "reason_code": 41003, "status_message": "too many attempts", "retry_after": 600})",
            "application/json");
      }
      // Only the headers named here are passed on; the content type is given in the call below.
      httplib::Headers headers;
      for (const char* name : {"Authorization", "X-App-Secret"}) {
        if (request.has_header(name)) headers.emplace(name, request.get_header_value(name));
      }
      const httplib::Result answer = server.Post(request.path, headers, request.body, "application/json");
      // A server that gives no answer at all becomes a 502.
      if (!answer) return void(response.status = 502);
      response.status = answer->status;
      response.set_content(answer->body, "application/json");
    });
    door.Start();
  }

  // Set by the test while the door answers requests on another thread.
  std::atomic<bool> refusing = false;
  std::string Url() const { return door.url; }

 private:
  httplib::Client server;
  // Declared last and so destroyed first, while the client and the flag used by its handler still
  // exist.
  WebServer door;
};

TEST_F(OnboardingTest, AStartRefusedForAWhileKeepsThePlayerAndTheirProgress) {
  ServerProcess server(scratch.path / "server");
  ASSERT_TRUE(server.Start()) << server.Log();
  Throttled throttled(server.url);
  Global<SiteSettings>().serverUrl = throttled.Url();
  ReachMainMenu(*this);
  // The profile and the score below are what a refused start must not lose.
  const std::string player = TezUser::Instance().model.profileId;
  DBScore{TezGameType::Game001, 1, 500, UtcNow()}.Insert();

  Relaunch();
  Global<SiteSettings>().serverUrl = throttled.Url();
  // Set before the launch, so that the silent sign-in is the request that gets refused.
  throttled.refusing = true;
  Launch(*this);
  Settle();
  Step();
  // A refusal for a while is treated like a missing connection: the menu opens without a sign-in,
  // and the player is not sent to the onboarding as with a rejected id.
  EXPECT_EQ(Scene(), "TezRoot");
  EXPECT_FALSE(AuthManager::Instance()->IsAuthenticated());
  EXPECT_EQ(TezUser::Instance().model.profileId, player);
  EXPECT_TRUE(DBScore::HasBeenPlayed(TezGameType::Game001));

  // The account screens meanwhile say how long to wait.
  if (RunUntil([this] { return ui->IsVisible("welcomePanel"); }, 2)) PressBack();
  Click("showSettings");
  Click("settingsSignUpButton");
  Submit("registerPanel", "Ada", kEmail, kPassword);
  // The 600 seconds of retry_after are shown as 10 minutes.
  ExpectAlert("popup/message/tryagainin/other", {{"MINUTES", "10"}});
  EXPECT_TRUE(TezUser::Instance().IsAnonymous());

  // The first sync after the wait signs in to the same account.
  throttled.refusing = false;
  // Returning from the background starts the sync; nothing is clicked to sign in.
  engine->SetBackground(true);
  Settle();
  engine->SetBackground(false);
  Step();
  EXPECT_TRUE(AuthManager::Instance()->IsAuthenticated());
  EXPECT_EQ(TezUser::Instance().model.profileId, player);
  EXPECT_TRUE(DBScore::HasBeenPlayed(TezGameType::Game001));
}

TEST_F(OnboardingTest, SignUpStoresTheAnswersAsLastChanged) {
  Launch(*this);
  // On the fifth page "11" leaves nothing ticked. The tick on the sixth is taken back below, after
  // the back key has returned from the sign-up screen to that page.
  Answer({"012", "0", "", "12", "11", "0"});
  PressBack();
  EXPECT_EQ(ui->Property("question0", "checked"), "true");
  EXPECT_EQ(ui->Property("question1", "checked"), "false");
  Click("question0");
  Click("next");
  Click("later");
  Settle();

  EXPECT_EQ(Scene(), "TezRoot");
  EXPECT_THAT(AnalyticsEvents(),
              IsSupersetOf({"tutorial_begin", R"(sign_up {"sign_up_method":"Anonymous"})", "tutorial_complete"}));
  Relaunch();
  // One row for each page, read after the relaunch and so from storage. The unlocked categories
  // are those of the pages with a tick: the first, the fourth and the second.
  const std::vector<std::vector<bool>> answers{{1, 1, 1}, {1, 0, 0}, {0, 0, 0}, {0, 1, 1}, {0, 0, 0}, {0, 0, 0}};
  EXPECT_EQ(Document().onboardingAnswers, answers);
  EXPECT_THAT(Document().unlockedCategoryTypes,
              ElementsAre(TezCategoryType::Awareness, TezCategoryType::Patience, TezCategoryType::Reflex));
}

TEST_F(OnboardingTest, AnswersOutlastAFailedSignUpAndARestart) {
  GoOffline();
  Launch(*this);
  // Ticks only the first and third question of the last page, which must come back as true, false,
  // true.
  Answer({"", "", "", "", "", "02"});
  Click("later");
  ExpectUnreachable();

  // This run is online again, so the sign-up that failed before can now succeed with the kept
  // answers.
  Relaunch();
  Launch(*this);
  EXPECT_EQ(Screen(), "onboardingSignUp");
  // After a restart the sign-up screen is the first one shown, so the back key asks about quitting
  // and does not return to the questionnaire.
  PressBack();
  EXPECT_EQ(ui->Text("alertMessage"), Localisation::Text("popup/message/quit"));
  Click("alertNegative");
  Click("later");
  Settle();
  ASSERT_TRUE(Document().IsValid());
  EXPECT_THAT(Document().onboardingAnswers.back(), ElementsAre(true, false, true));
}

TEST_F(OnboardingTest, AServerThatCannotBeTrustedOrReachedSaysWhereItIsSet) {
  const std::string certificate = scratch.path / "certificate.pem";
  const std::string key = scratch.path / "key.pem";
  // Makes a self-signed certificate for the loopback address, which the game has no reason to
  // trust until it is named in the settings. This needs the openssl command on the machine.
  ASSERT_EQ(std::system(("openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -subj /CN=test "
                         "-addext subjectAltName=IP:127.0.0.1 -out " +
                         certificate + " -keyout " + key + " 2>/dev/null")
                            .c_str()),
            0);
  ServerProcess server(scratch.path / "server");
  ASSERT_TRUE(server.Start({"--certificate", certificate, "--key", key})) << server.Log();

  const std::string untrusted = server.url;
  // Lies in a range reserved for documentation, where no host should answer. The next one is a
  // local port where nothing is expected to listen.
  const std::string elsewhere = "http://192.0.2.1:8080";
  const std::string closed = "http://127.0.0.1:1";
  // The untrusted server has to come first, because only its round walks through the
  // questionnaire.
  for (const std::string& url : {untrusted, elsewhere, closed}) {
    Relaunch();
    Global<SiteSettings>().serverUrl = url;
    Launch(*this);
    // The answers are kept after the first time.
    if (url == untrusted) SkipQuestionnaire(*this);
    for (const char* language : {"en", "fr"}) {
      Localisation::SetLanguage(language);
      Click("later");
      Settle();
      if (url == untrusted) Look(std::string("onboarding-untrusted-") + language);
      ExpectUnreachable();
    }
    Localisation::SetLanguage("en");
    EXPECT_EQ(Screen(), "onboardingSignUp") << url;
  }

  // A known player still plays offline.
  Relaunch();
  // With the certificate named, the server refused above is accepted and the guest can sign up.
  Global<SiteSettings>().serverCertificateFile = certificate;
  Global<SiteSettings>().serverUrl = untrusted;
  Launch(*this);
  Click("later");
  Settle();
  Step();
  ASSERT_EQ(Scene(), "TezRoot");
  Relaunch();
  // The certificate is not named this time, so the server is untrusted again, yet the known player
  // reaches the menu.
  Global<SiteSettings>().serverUrl = untrusted;
  Launch(*this);
  EXPECT_EQ(Scene(), "TezRoot");
}

TEST_F(OnboardingTest, TheBackKeyRetracesTheWay) {
  // Presses the key and returns what is up afterwards, so that each step reads as one line.
  const auto back = [this] {
    PressBack();
    return Screen();
  };
  OpenRegistration();
  EXPECT_EQ(back(), "onboardingSignUp");
  Click("email");
  Click("logIn");
  Click("forgot");
  EXPECT_EQ(back(), "loginPanel");
  // The log-in was opened from the registration, but the back key goes straight to the sign-up
  // screen and skips it.
  EXPECT_EQ(back(), "onboardingSignUp");
  Click("privacy");
  EXPECT_THAT(ui->Property("page", "html"), HasSubstr("<h2>Privacy policy"));
  EXPECT_EQ(back(), "onboardingSignUp");
  // The pages come back from the last to the first. One more press shows the page before the
  // questions, which is still the questionnaire, and the next the welcome.
  for (const char* category : {"Adaptability", "Precision", "Patience", "Reasoning", "Reflex", "Awareness"}) {
    EXPECT_EQ(back(), "questionnaire");
    EXPECT_EQ(ui->Text("categoryName"), category);
  }
  EXPECT_EQ(back(), "questionnaire");
  EXPECT_EQ(back(), "onboardingWelcome");
  Click("logIn");
  EXPECT_EQ(back(), "onboardingWelcome");
  // None of the steps back may have raised the question about quitting.
  EXPECT_EQ(Alerts::Instance().Current(), nullptr);
}

TEST_F(OnboardingTest, QuittingSchedulesRemindersOnlyWithConsent) {
  for (const bool consent : {false, true}) {
    Relaunch();
    // Given before the launch, so that the app starts with the choice already made.
    TezGame::Instance().model.showLocalReminders = consent;
    Launch(*this);
    PressBack();
    Click("alertNegative");
    EXPECT_FALSE(Application::Instance().IsQuitRequested());
    PressBack();
    Click("alertPositive");
    EXPECT_TRUE(Application::Instance().IsQuitRequested());
    // Reminders are scheduled on quitting exactly when the player has agreed to them.
    EXPECT_EQ(Notifications::Instance().Scheduled().empty(), !consent);
  }
}

TEST_F(OnboardingTest, RegistrationWorksByKeyboardAndIsSentOnce) {
  OpenRegistration();
  EXPECT_EQ(ui->Property("name", "activeFocus"), "true");
  ui->Type("name", "Ada");
  ui->Press(Key::Enter);
  EXPECT_EQ(ui->Property("email", "activeFocus"), "true");
  ui->Type("email", "Ada@Example.ORG");
  EXPECT_EQ(ui->Text("email"), kEmail);
  ui->Press(Key::Tab);
  // Return in the empty password field sends the form, which is refused; a second Return closes
  // the alert, and the focus is back in the field to be filled.
  ui->Press(Key::Enter);
  EXPECT_TRUE(ui->IsVisible("alertMessage"));
  ui->Press(Key::Enter);
  EXPECT_FALSE(ui->IsVisible("alertMessage"));
  EXPECT_EQ(ui->Property("password", "activeFocus"), "true");
  ui->Type("password", kPassword);
  EXPECT_THAT(ui->Property("password", "displayText"), testing::MatchesRegex("(•)+"));

  ui->Press(Key::Enter);
  EXPECT_TRUE(ui->IsVisible("loadingPanel"));
  Shot("onboarding-loading");
  // While the request is under way, another Return, a click on the button and the back key must
  // all have no effect.
  ui->Press(Key::Enter);
  ui->Click("submit");
  ui->Press(Key::Escape);
  EXPECT_EQ(Screen(), "registerPanel");
  Settle();

  EXPECT_EQ(Scene(), "TezRoot");
  EXPECT_EQ(TezUser::Instance().model.username, "Ada");
  EXPECT_EQ(TezUser::Instance().model.email, kEmail);
  EXPECT_TRUE(TezUser::Instance().model.newUser) << "a second request would have found the account";
  EXPECT_THAT(AnalyticsEvents(), testing::Contains(R"(sign_up {"sign_up_method":"Email"})").Times(1));
  // The password has gone through the form and the request, and must not appear in the log.
  EXPECT_FALSE(log.Contains(kPassword));
}

TEST_F(OnboardingTest, FormsSayWhatIsWrong) {
  MakeAccount();
  OpenRegistration();
  const auto expect = [this](const std::string& form, const std::vector<Refusal>& refusals) {
    for (const Refusal& refusal : refusals) {
      Submit(form, refusal.name, refusal.email, refusal.password);
      ExpectRefusal(form, refusal);
    }
  };
  // The checks run in another order than in the form of the settings: here a missing password is
  // reported before a missing address. A used address with a wrong password counts as a failed
  // log-in, not as an address already taken.
  expect("registerPanel", {{"", "nonsense", "", "popup/message/noname"},
                           {"Ada", "", "", "popup/message/emptypassword"},
                           {"Ada", "", "secret", "popup/message/noemail"},
                           {"Ada", "nonsense", "secret", "popup/message/validemail"},
                           {"Ada", kEmail, "secret", "popup/button/incorrectPassword", true}});
  Click("logIn");
  expect("loginPanel", {{"", "", "", "popup/message/emptyemail"},
                        {"", kEmail, "", "onboarding/popup/nopassword"},
                        {"", "nonsense", "secret", "popup/message/validemail", true},
                        {"", kEmail, "secret", "popup/button/incorrectPassword", true},
                        {"", "bob@example.org", "secret", "popup/button/doesNotExist", true}});
  Click("forgot");
  // Even a known address is refused here; the reset that does send a mail has its own test below.
  expect("passwordResetPanel", {{"", "", "", "popup/message/emptyemail", true},
                                {"", "nonsense", "", "popup/message/validemail", true},
                                {"", "bob@example.org", "", "popup/button/doesNotExist", true},
                                {"", kEmail, "", "popup/message/resetneedsmail", true}});
  // Four attempts were made, but just two of them are recorded.
  EXPECT_THAT(AnalyticsEvents(), testing::Contains("reset_password").Times(2));

  PressBack();
  Submit("loginPanel", "", kEmail, kPassword);
  EXPECT_EQ(Scene(), "TezRoot");
  EXPECT_THAT(AnalyticsEvents(), IsSupersetOf({"login", "tutorial_complete"}));
  EXPECT_FALSE(Document().IsOnboardingAnswersValid()) << "a log-in stores no answers";
}

TEST_F(OnboardingTest, ALogInRefusedForAWhileSaysHowLongToWait) {
  MakeAccount();
  Launch(*this);
  Click("logIn");
  // The service lets one sender guess wrong ten times in a quarter of an hour, then asks it to wait.
  for (int attempt = 0; attempt < 10; ++attempt) {
    Submit("loginPanel", "", kEmail, "wrong guess");
    ExpectAlert("popup/button/incorrectPassword");
  }
  // The eleventh attempt has the right password and is refused all the same.
  Submit("loginPanel", "", kEmail, kPassword);
  ExpectAlert("popup/message/tryagainin/other", {{"MINUTES", "15"}});
  EXPECT_EQ(Scene(), "TezOnboarding");

  // Where a refusal names no wait, the player is told to come back later; a wait of a minute or less is one minute.
  for (const auto& [seconds, term, minutes] : {std::tuple{0, "popup/message/toomanyattempts", ""},
                                               {30, "popup/message/tryagainin/one", "1"},
                                               {61, "popup/message/tryagainin/other", "2"}}) {
    TezErrorData refusal(static_cast<int>(TezErrorType::TooManyAttempts), 429, "too many attempts");
    refusal.retryAfter = std::chrono::seconds(seconds);
    ShowError(refusal);
    // An empty string begins with its terminating zero, so that case passes no parameters.
    ExpectAlert(term, minutes[0] ? Localisation::Parameters{{"MINUTES", minutes}} : Localisation::Parameters{});
  }
}

TEST_F(OnboardingTest, APasswordResetIsMailedAndConfirmed) {
  Mailbox mailbox;
  ServerProcess server(scratch.path / "server");
  ASSERT_TRUE(server.Start({"--smtp-url", mailbox.url, "--mail-from", "game@example.org"})) << server.Log();
  Global<SiteSettings>().serverUrl = server.url;
  MakeAccount();
  // Set on both sides of MakeAccount, so that the account is made on the server with the mailbox
  // and the launch below uses the same one.
  Global<SiteSettings>().serverUrl = server.url;
  Launch(*this);
  Click("logIn");
  Click("forgot");
  // The hint that no mail can be sent stays hidden, since this server was started with a mail
  // address and a mailbox.
  EXPECT_FALSE(ui->IsVisible("noMail"));
  Submit("passwordResetPanel", "", kEmail, "");

  EXPECT_THAT(mailbox.Received(), HasSubstr(kEmail));
  EXPECT_EQ(Screen(), "passwordThanksPanel");
  Look("onboarding-thanks");
  Click("done");
  EXPECT_EQ(Screen(), "loginPanel");
}

TEST_F(OnboardingTest, FacebookIsOfferedOnlyWhereItIsSetUp) {
  Launch(*this);
  SkipQuestionnaire(*this);
  EXPECT_FALSE(ui->IsVisible("facebook"));

  Relaunch();
  Global<SiteSettings>().facebookAppId = "1";
  // Enough to show the button, but the login fails at once.
  Global<SiteSettings>().facebookAuthorizeUrl = "not an address";
  Launch(*this);
  Click("facebook");
  ExpectAlert("popup/message/facebookconnect");
  Click("logIn");
  Click("facebook");
  // No warning about overwriting comes first, unlike in the settings, as there is no guest yet.
  ExpectAlert("popup/message/facebookconnect");
}

TEST_F(OnboardingTest, AFacebookLoginLeftInTheBrowserCanBeAbandonedAtOnce) {
  SiteSettings& site = Global<SiteSettings>();
  site.facebookAppId = "1";
  site.facebookAuthorizeUrl = "https://facebook.example/authorize";
  site.facebookTokenUrl = "https://facebook.example/token";
  Localisation::SetLanguage("it");
  Launch(*this);
  SkipQuestionnaire(*this);
  // The browser never answers, and the frames must not wait for it.
  waitsForWorkers = false;
  // Steps frames until the control shows or 20 real seconds are over, and tells whether it came.
  // The short sleep leaves the login time to get on.
  const auto await = [this](const char* name) {
    for (const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
         !ui->IsVisible(name) && std::chrono::steady_clock::now() < giveUp;) {
      Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return ui->IsVisible(name);
  };
  for (const std::string way : {"the back key", "loadingCancel", "loadingBack"}) {
    Click("facebook");
    ASSERT_TRUE(await("loadingCancel")) << way;
    if (way == "loadingCancel") Look("onboarding-facebook-browser-it");
    way == "the back key" ? PressBack() : Click(way);
    // The login ends some frames after it was abandoned, so the alert is awaited too. The sign-up
    // screen is then ready for the next way.
    ASSERT_TRUE(await("alertMessage")) << way;
    ExpectAlert("popup/message/facebookconnect");
    EXPECT_EQ(Screen(), "onboardingSignUp") << way;
  }
  Localisation::SetLanguage("en");
}

TEST_F(OnboardingTest, TheSignUpLockOutlastsARestart) {
  Launch(*this);
  SkipQuestionnaire(*this);
  // Sets the lock directly on the controller in the scene, without a refused sign-up before it.
  engine->Scene().FindAll<TezOnboardingUIController>().at(0)->DisableEmailSignup();
  // The first round checks the lock in the run that set it, the second after a restart. Neither
  // the registration nor playing as a guest may leave the sign-up screen.
  for (int launch = 0; launch < 2; ++launch) {
    Click("email");
    Click("later");
    Settle();
    EXPECT_EQ(Screen(), "onboardingSignUp");
    Relaunch();
    Launch(*this);
  }
}

}  // namespace
}  // namespace tez
