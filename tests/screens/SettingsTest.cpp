/*
 * Drives the settings, help and information panels of the main menu by clicks and checks what is
 * shown, stored or opened. The order of clicks matters: a test reaches the menu, opens the
 * settings from it, and only then presses the controls inside. Stored settings are read back from
 * the saved model, and Relaunch() separates passes that must not share a running app. Language and
 * site addresses are global, so they are set before the menu that depends on them is opened.
 */
#include <fmt/format.h>

#include <set>

#include "MenuScreenTest.h"
#include "framework/pieces/Appearance.h"
#include "platform/device/Audio.h"
#include "platform/device/Resources.h"
#include "platform/device/SiteSettings.h"
#include "shell/panels/PagePanel.h"
#include "support/AnalyticsEvents.h"
#include "support/FirstRun.h"
#include "support/OpenedLinks.h"

namespace tez {
namespace {

using Localisation::Text;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

using SettingsTest = MenuScreenTest;

TEST_F(SettingsTest, EachToggleIsStoredAndOnlyTheTwoModesExplainThemselves) {
  const struct {
    const char* name;
    bool TezGameModel::*setting;
    const char* onTerm;
    const char* offTerm;
    const char* closeExplanation;
  } toggles[] = {
      {"settingsSoundToggle", &TezGameModel::canPlaySounds, "settings/soundon", "settings/soundoff", nullptr},
      {"settingsRemindersToggle", &TezGameModel::showLocalReminders, "settings/reminderson", "settings/remiindersoff",
       nullptr},
      {"settingsColorblindToggle", &TezGameModel::showColorblind, "settings/colorblindmodeon",
       "settings/colorblindmodeoff", "closeColorblind"},
      {"settingsEducatorToggle", &TezGameModel::educatorMode, "settings/educatorModeOn", "settings/educatorModeOff",
       "closeEducator"},
  };
  // Each is flipped, and after a relaunch flipped back.
  for (const bool isFlipped : {true, false}) {
    // The second pass starts muted only because the first pass's sound setting outlived
    // Relaunch(). The volume is checked before anything is clicked, so it shows that the stored
    // value is applied at start-up.
    OpenMenu();
    EXPECT_EQ(Audio::Instance().masterVolume, isFlipped ? 1 : 0);
    Click("showSettings");
    for (const auto& toggle : toggles) {
      // The default, inverted in the first pass: a setting that is off by default is expected on
      // at first (false != true) and off again after the relaunch (false != false).
      const bool on = TezGameModel().*toggle.setting != isFlipped;
      Click(toggle.name);
      // Switching a mode on opens its explanation, which has to be closed before the next toggle
      // is clicked. Switching it off opens none, and the check below holds for both cases.
      if (on && toggle.closeExplanation) Click(toggle.closeExplanation);
      EXPECT_FALSE(ui->IsVisible("colorblindPanel") || ui->IsVisible("educatorPanel")) << toggle.name;
      EXPECT_EQ(TezGameModel::Load().*toggle.setting, on) << toggle.name;
      EXPECT_EQ(ui->Text(toggle.name), Text(on ? toggle.onTerm : toggle.offTerm));
    }
    EXPECT_EQ(Audio::Instance().masterVolume, isFlipped ? 0 : 1);
    Relaunch();
  }
}

TEST_F(SettingsTest, TheColourBlindExplanationNamesTheColourOfEachLetterInThePlayersLanguage) {
  for (const Language& language : Localisation::Languages()) {
    Localisation::SetLanguage(language.code);
    OpenMenu();
    Click("showSettings");
    Click("settingsColorblindToggle");
    Look("colorblind");
    std::set<std::string> names;
    for (const TezColorType color : EnumEnumerable<TezColorType>()) {
      if (color == TezColorType::None || color == TezColorType::White) continue;
      const std::string key = fmt::format("colorblindPanel/key{}/name", TezColorDataConst::ColorBlindLetter(color));
      EXPECT_EQ(ui->Text(key), Text("settings/colorblind/" + std::string(EnumName(color)))) << language.code;
      names.insert(ui->Text(key));
    }
    // The set drops duplicates, so two colours given the same word in one language would leave
    // fewer than eight.
    EXPECT_EQ(names.size(), 8u) << language.code;
    EXPECT_THAT(ui->CrampedTexts(), testing::IsEmpty()) << language.code;
    Click("closeColorblind");
    // Switches the mode off again before the relaunch. The setting is stored and the explanation
    // opens only on switching on, so the next language's first click would otherwise find no
    // panel.
    Click("settingsColorblindToggle");
    Relaunch();
  }
}

TEST_F(SettingsTest, AGuestWhoSignsUpIsGreetedByNameAndMaySignOut) {
  Settings().didShowWelcome = true;
  ReachMainMenu(*this);
  Click("showSettings");
  EXPECT_FALSE(ui->IsVisible("settingsSignOutButton"));
  Click("settingsSignUpButton");
  ui->Type("registerPanel/name", "Ada");
  ui->Type("registerPanel/email", "ada@example.org");
  ui->Type("registerPanel/password", "Correct horse 7");
  Click("registerPanel/submit");
  Settle();
  EXPECT_EQ(ui->Text("helloText"), "Hello Ada");
  EXPECT_EQ(ui->Text("accountDetail"), "ada@example.org");
  EXPECT_FALSE(ui->IsVisible("settingsSignUpButton") || ui->IsVisible("settingsLogInButton"));
  Look("signed-in");

  Click("settingsSignOutButton");
  Settle();
  EXPECT_EQ(engine->ActiveSceneName(), "TezOnboarding");
}

TEST_F(SettingsTest, PagesOpenInThePlayersLanguageAndCloseInTheBackground) {
  Localisation::SetLanguage("pt-BR");
  OpenMenu();
  const auto expectPage = [&](const char* button, const std::string& file) {
    Click(button);
    EXPECT_EQ(ui->Property("page", "html"), Resources::Read("pages/" + file));
    // Going to the background closes the page, and coming back must not reopen it. The next
    // expectPage() call clicks a button of the panel underneath, so it counts on the page being
    // gone.
    engine->SetBackground(true);
    engine->SetBackground(false);
    EXPECT_FALSE(ui->IsVisible("pagePanel"));
  };
  expectPage("showHelp", "tezmind-help-google-pt-br.html");
  EXPECT_THAT(AnalyticsEvents(), Contains("click_help"));
  Click("showSettings");
  Click("showMoreInfo");
  expectPage("showPrivacyPolicy", "privacy-policy-pt-br.html");
  expectPage("showTermsOfService", "terms-of-service-pt-br.html");
  // A page that has no translation yet is shown in English.
  EXPECT_EQ(PagePanel::Translated("no-such-page.html"), "no-such-page.html");
  Localisation::SetLanguage("en");
  EXPECT_EQ(PagePanel::Translated(PagePanel::kPrivacyPolicy), "privacy-policy.html");
}

TEST_F(SettingsTest, AWayOutOfTheAppIsOfferedOnlyWhenItsAddressIsConfigured) {
  OpenMenu();
  Click("showSettings");
  Click("showMoreInfo");
  for (const char* button : {"reportProblem", "rate", "sendFeedback", "moreApps"}) {
    EXPECT_FALSE(ui->IsVisible(button)) << button;
  }

  SiteSettings& site = Global<SiteSettings>();
  site.supportAddress = "help@example.org";
  site.marketPageUrl = "https://example.org/tezmind";
  site.moreAppsUrl = "https://example.org/apps";
  // Holds the addresses in the order of the clicks. showSettings and showMoreInfo only open
  // panels, so six clicks leave four entries, and the problem report comes first because its
  // button is on the settings panel itself.
  OpenedLinks links;
  OpenMenu();
  for (const char* button : {"showSettings", "reportProblem", "showMoreInfo", "rate", "sendFeedback", "moreApps"}) {
    Click(button);
  }
  EXPECT_THAT(links.urls, ElementsAre(AllOf(StartsWith("mailto:"), HasSubstr("Problem")), site.marketPageUrl,
                                      AllOf(StartsWith("mailto:"), HasSubstr("Feedback")), site.moreAppsUrl));
}

}  // namespace
}  // namespace tez
