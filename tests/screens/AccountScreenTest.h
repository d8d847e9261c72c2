#pragma once

#include <gmock/gmock.h>

#include <string>

#include "data/account/AuthManager.h"
#include "data/account/TezUser.h"
#include "platform/device/Localisation.h"
#include "platform/device/SiteSettings.h"
#include "platform/ui/Alert.h"
#include "support/FirstRun.h"

namespace tez {

// What the tests of onboarding and of the menu's account screens share.
class AccountScreenTest : public UiTest {
 protected:
  static constexpr char kEmail[] = "ada@example.org";
  static constexpr char kPassword[] = "Correct horse 7";

  // A form as it is submitted, and the term of the alert that it gets.
  struct Refusal {
    std::string name, email, password, term;
    bool emptiesFields = false;
  };

  // Leaves an account of kEmail with the backend, and no trace of it on the device.
  void MakeAccount() {
    AuthManager::Instance()->EmailSignUp({kEmail, kPassword}, {});
    Settle();
    AuthManager::Instance()->SignOut({});
    Settle();
    Relaunch();
  }

  // Before the first request of a launch.
  static void GoOffline() { Global<SiteSettings>().serverUrl = "http://unreachable.invalid"; }

  // What a server that cannot be trusted or reached gets.
  void ExpectUnreachable() {
    const std::string siteFile = engine->dataDir / "site.json";
    ExpectAlert("popup/message/unreachable", {{"SERVER", Global<SiteSettings>().serverUrl}, {"FILE", siteFile}});
  }

  // Fills the fields that the form has, and presses its button.
  void Submit(const std::string& form, const std::string& name, const std::string& email, const std::string& password) {
    for (const auto& [field, text] : {std::pair{"/name", name}, {"/email", email}, {"/password", password}}) {
      if (ui->IsVisible(form + field)) ui->Type(form + field, text);
    }
    Click(form + "/submit");
    Settle();
  }

  // Also closes the alert.
  void ExpectAlert(const std::string& term, Localisation::Parameters parameters = {}) {
    Settle();
    ASSERT_TRUE(ui->IsVisible("alertMessage")) << term;
    EXPECT_EQ(ui->Text("alertMessage"), Localisation::Text(term, parameters));
    EXPECT_EQ(ui->Text("alertPositive"), "Ok");
    EXPECT_FALSE(ui->IsVisible("loadingPanel"));
    Click("alertPositive");
  }

  void ExpectRefusal(const std::string& form, const Refusal& refusal) {
    ExpectAlert(refusal.term);
    EXPECT_EQ(ui->Text(form + "/email"), refusal.emptiesFields ? "" : refusal.email) << refusal.term;
  }

  // Lets the pop effects end first.
  void Look(const std::string& name) {
    RunFor(0.7);
    Shot(name);
    EXPECT_THAT(ui->UnboundControls(), testing::IsEmpty()) << name;
  }

  const std::string& Scene() const { return engine->ActiveSceneName(); }
};

}  // namespace tez
