/*
 * Drives the account screens as a guest meets them from the settings of the main menu: signing up,
 * logging in, Facebook and signing out. Each test becomes a guest through EnterAsGuest, works the
 * forms with Submit, and then checks the profile in TezUser, the panels that show and the
 * analytics events. Tests that need an address already in use call MakeAccount before the guest
 * enters.
 */
#include <thread>

#include "AccountScreenTest.h"
#include "data/database/DBScore.h"
#include "support/AnalyticsEvents.h"

namespace tez {
namespace {

using testing::Contains;
using testing::HasSubstr;

class MenuAccountTest : public AccountScreenTest {
 protected:
  // Ends with the settings open. The welcome panel comes up over the menu with a delay, so it is
  // awaited and closed with the back key before the settings are clicked.
  void EnterAsGuest() {
    ReachMainMenu(*this);
    WaitForWelcome(*this);
    PressBack();
    Click("showSettings");
  }
};

TEST_F(MenuAccountTest, SigningUpTiesAnAddressToTheSameProfile) {
  MakeAccount();
  EnterAsGuest();
  // Kept for the end: signing up must turn this guest into an account, not start another profile.
  const std::string guest = TezUser::Instance().model.profileId;
  Click("settingsSignUpButton");
  Look("account-signup");
  // A missing password is reported before a malformed address: "nonsense" alone gives nopassword,
  // and gives validemail only once "secret" is there. The last two rows show that a used address
  // is refused even with its own password.
  for (const Refusal& refusal : std::vector<Refusal>{{"", "", "", "popup/message/noname"},
                                                     {"Bob", "", "", "popup/message/noemail"},
                                                     {"Bob", "nonsense", "", "popup/message/nopassword"},
                                                     {"Bob", "nonsense", "secret", "popup/message/validemail"},
                                                     {"Bob", kEmail, "secret", "popup/message/emailused", true},
                                                     {"Bob", kEmail, kPassword, "popup/message/emailused", true}}) {
    Submit("registerPanel", refusal.name, refusal.email, refusal.password);
    ExpectRefusal("registerPanel", refusal);
  }
  EXPECT_TRUE(TezUser::Instance().IsAnonymous());

  Submit("registerPanel", "Bob", "bob@example.org", "secret");
  EXPECT_FALSE(ui->IsVisible("registerPanel") || ui->IsVisible("loadingPanel"));
  EXPECT_EQ(ui->Text("accountName"), "Bob");
  EXPECT_EQ(TezUser::Instance().model.profileId, guest);
  EXPECT_THAT(AnalyticsEvents(), Contains(R"(sign_up {"sign_up_method":"Email"})"));
}

// Logging in replaces the guest's progress, so a warning comes first. It is declined once by key
// and once by click, then accepted with bad passwords and at last with the right one.
TEST_F(MenuAccountTest, LoggingInWarnsFirstAndRestartsTheMenu) {
  MakeAccount();
  EnterAsGuest();
  Click("settingsLogInButton");
  Look("account-login");
  Submit("loginPanel", "", kEmail, kPassword);
  EXPECT_THAT(ui->Text("alertMessage"), HasSubstr("overwritten"));
  Shot("account-warning");
  // It opens on the safe button, so that a second Return keeps the progress.
  EXPECT_EQ(ui->Focused(), "alertNegative");
  RunFor(0.4);
  // Return goes to the focused alertNegative, so the warning closes and the guest stays.
  ui->Press(OffscreenWindow::Key::Enter);
  Settle();
  EXPECT_FALSE(ui->IsVisible("alertMessage"));
  EXPECT_TRUE(TezUser::Instance().IsAnonymous());
  Submit("loginPanel", "", kEmail, kPassword);
  Click("alertNegative");
  Settle();
  EXPECT_TRUE(TezUser::Instance().IsAnonymous());

  for (const Refusal& refusal : std::vector<Refusal>{{"", kEmail, "", "popup/message/emptypassword"},
                                                     {"", kEmail, "secret", "popup/button/incorrectPassword", true}}) {
    Submit("loginPanel", "", refusal.email, refusal.password);
    // The warning precedes even the check for an empty password, so it has to be accepted on each
    // attempt before the refusal shows.
    Click("alertPositive");
    ExpectRefusal("loginPanel", refusal);
  }

  Submit("loginPanel", "", kEmail, kPassword);
  Click("alertPositive");
  Settle();
  EXPECT_EQ(TezUser::Instance().model.email, kEmail);
  EXPECT_EQ(Scene(), "TezRoot");
  EXPECT_FALSE(ui->IsVisible("settingsPanel") || ui->IsVisible("loadingPanel"));
}

TEST_F(MenuAccountTest, AFailedFacebookLoginLeavesTheGuest) {
  // Without these settings the Facebook button is not shown; the unusable address then makes the
  // login fail.
  Global<SiteSettings>().facebookAppId = "1";
  Global<SiteSettings>().facebookAuthorizeUrl = "not an address";
  EnterAsGuest();
  Click("settingsSignUpButton");
  Look("account-signup-facebook");
  Click("facebook");
  ExpectAlert("popup/message/facebookconnect");
  Click("registerPanel/logIn");
  Click("facebook");
  // From the log-in panel the overwriting warning comes before the attempt, while the sign-up
  // panel above went straight to it.
  EXPECT_THAT(ui->Text("alertMessage"), HasSubstr("your Facebook account"));
  Click("alertPositive");
  ExpectAlert("popup/message/facebookconnect");
  EXPECT_TRUE(TezUser::Instance().IsAnonymous());
}

TEST_F(MenuAccountTest, TheBackKeyAbandonsAFacebookLoginThatWaitsForTheBrowser) {
  Global<SiteSettings>().facebookAppId = "1";
  Global<SiteSettings>().facebookAuthorizeUrl = "https://facebook.example/authorize";
  Global<SiteSettings>().facebookTokenUrl = "https://facebook.example/token";
  EnterAsGuest();
  Click("settingsSignUpButton");
  waitsForWorkers = false;
  Click("facebook");
  // Measured in real time, as the login does not advance with the frames. The limit of 20 seconds
  // keeps a failure from hanging the test.
  for (const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
       !ui->IsVisible("loadingCancel") && std::chrono::steady_clock::now() < giveUp;) {
    Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // The back key pressed any earlier would not be answering the waiting login, so the test stops
  // here if the cancel button never came.
  ASSERT_TRUE(ui->IsVisible("loadingCancel"));
  PressBack();
  ExpectAlert("popup/message/facebookconnect");
  EXPECT_TRUE(ui->IsVisible("registerPanel"));
  EXPECT_TRUE(TezUser::Instance().IsAnonymous());
}

TEST_F(MenuAccountTest, SigningOutIsRefusedOfflineAndElseStartsOver) {
  EnterAsGuest();
  Click("settingsSignUpButton");
  Submit("registerPanel", "Ada", kEmail, kPassword);
  // This score is the trace to follow: it stays after the refused sign-out, is gone after the real
  // one and returns with the log-in.
  DBScore{TezGameType::Game001, 1, 500, UtcNow()}.Insert();

  Relaunch();
  GoOffline();
  Launch(*this);
  Click("showSettings");
  Click("settingsSignOutButton");
  ExpectAlert("popup/message/signouterror");
  EXPECT_EQ(ui->Property("settingsSignOutButton", "enabled"), "true");
  EXPECT_TRUE(DBScore::HasBeenPlayed(TezGameType::Game001));

  Relaunch();
  Launch(*this);
  Click("showSettings");
  ui->Click("settingsSignOutButton");
  // Checked before Settle, while the sign-out is still running and a second click must not start
  // another.
  EXPECT_EQ(ui->Property("settingsSignOutButton", "enabled"), "false");
  Settle();
  EXPECT_TRUE(ui->IsVisible("onboardingWelcome"));
  EXPECT_FALSE(DBScore::HasBeenPlayed(TezGameType::Game001));
  EXPECT_THAT(AnalyticsEvents(), Contains("logout"));

  Click("logIn");
  Submit("loginPanel", "", kEmail, kPassword);
  EXPECT_EQ(TezUser::Instance().model.username, "Ada");
  EXPECT_TRUE(DBScore::HasBeenPlayed(TezGameType::Game001));
}

}  // namespace
}  // namespace tez
