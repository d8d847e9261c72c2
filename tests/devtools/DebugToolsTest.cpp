/*
 * Drives the debug console and the diagnostics panels through the real interface, from the main
 * menu. The fixture gets there and clears the alerts, and its two helpers open the console's
 * options and the diagnostics documents. The tests compare what the panels show with the log, the
 * training data, the score table and the account behind them. They also check how the back key
 * closes one layer at a time, and that no secret of the account appears in a view or in the log.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "data/account/TezUser.h"
#include "data/database/DBScore.h"
#include "data/training/TrainingDataManager.h"
#include "framework/GameManager.h"
#include "platform/ui/Alert.h"
#include "shell/statistics/TezGraphsController.h"
#include "support/FirstRun.h"

namespace tez {
namespace {

using namespace testing;

class DebugTools : public UiTest {
 protected:
  DebugTools() {
    ReachMainMenu(*this);
    // Gives alerts time to come up. They are backed out of first, so that the last press goes to
    // what lies beneath them.
    RunFor(3);
    while (Alerts::Instance().Current()) PressBack();
    PressBack();
  }

  void OpenOptions() {
    Click("toggleConsole");
    Click("optionsTab");
  }

  // The taps must follow each other quickly: with RunFor(1) after each, the panel stays shut.
  void OpenDiagnostics() {
    for (int tap = 0; tap < 3; ++tap) Click("diagnosticsSpot");
    Click("showDocuments");
  }
};

TEST_F(DebugTools, TheConsoleShowsTheLogAndKeepsTheBackKeyToItself) {
  CustomDebug::LogWarning("said before");
  ui->Press(OffscreenWindow::Key::F12);
  Step();
  EXPECT_THAT(ui->Text("logLine"), EndsWith("said before"));
  CustomDebug::LogError("said meanwhile");
  Step();
  EXPECT_THAT(ui->Text("logLine"), EndsWith("said meanwhile"));
  EXPECT_TRUE(log.Contains("said meanwhile"));
  Shot("console-log");

  PressBack();
  EXPECT_FALSE(ui->IsVisible("debugConsole"));
  EXPECT_EQ(Alerts::Instance().Current(), nullptr);
  // The console has taken the first back key without raising an alert. The second is sent once the
  // engine is idle, and must reach the menu, which answers with an alert.
  EXPECT_TRUE(RunUntil([&] { return !engine->IsBusy(); }, 3));
  PressBack();
  EXPECT_NE(Alerts::Instance().Current(), nullptr);
}

TEST_F(DebugTools, GraphOptionsWaitForTheGraphsAndStayInRange) {
  OpenOptions();
  Shot("console-options");
  EXPECT_THAT(ui->UnboundControls(), IsEmpty());
  // The graphs have not been opened yet, so these clicks must change nothing: the box stays
  // unchecked and the number stays 0.
  Click("graphTesting");
  Click("numberOfScores/more");
  EXPECT_EQ(ui->Property("graphTesting", "checked"), "false");
  EXPECT_EQ(ui->Text("numberOfScores"), "0");

  PressBack();
  Click("statisticsTabButton");
  Click("showScores");
  OpenOptions();
  Click("graphTesting");
  Click("numberOfScores/less");
  // The presses up run into the upper limit, and a single press down from there must give 0.9 at
  // once. The comparison with 0.9f is exact, so steps that gather rounding errors would fail it.
  for (int i = 0; i < 5; ++i) Click("barWidthPercent/more");
  Click("barWidthPercent/less");
  const TezGraphsController& graphs = *TezGraphsController::Instance();
  EXPECT_TRUE(graphs.testing);
  EXPECT_EQ(graphs.numberOfScores, 19);
  EXPECT_EQ(graphs.barWidthPercent, 0.9f);
  EXPECT_EQ(ui->Text("barWidthPercent"), "0.9");
  PressBack();
  Shot("console-graphs");
}

TEST_F(DebugTools, TrainingOptionsAct) {
  TrainingDataManager& training = *TrainingDataManager::Instance();
  // Starts away from Game1, so that the reset has something to change.
  training.model.state = TezTrainingState::Game4;
  OpenOptions();
  for (const char* option : {"SkipQuestion", "useGameOneOnly", "useFiveMinuteDays", "ResetTraining"}) Click(option);
  EXPECT_TRUE(training.useGameOneOnly && training.useFiveMinuteDays);
  EXPECT_EQ(training.model.state, TezTrainingState::Game1);
  Click("PrintTrainingModel");
  EXPECT_THAT(log.Lines().back(), EndsWith(ui->Text("trainingModel")));
  ui->Scroll("useGameOneOnly", 6);
  RunFor(0.5);
  Shot("console-dumps");

  Open("TestTemplate");
  EXPECT_TRUE(RunUntil([] { return DBScore::HasBeenPlayed(TezGameType::Template); }, 10));
}

TEST_F(DebugTools, DiagnosticsOpenOnThreeQuickTapsAndCloseWithTheBackKey) {
  for (int tap = 0; tap < 3; ++tap) {
    Click("diagnosticsSpot");
    RunFor(1);
  }
  EXPECT_FALSE(ui->IsVisible("userSecretPanel"));
  OpenDiagnostics();
  Shot("diagnostics");
  EXPECT_THAT(ui->UnboundControls(), IsEmpty());
  EXPECT_EQ(ui->Text("secretPanel/version"), "Version 3.6.0 b233");
  EXPECT_THAT(ui->Text("secretPanel/userModel"), HasSubstr(R"("password": "")"));

  // The panel shows a snapshot: the new level 77 appears after updateSecrets, not when the model
  // changes.
  TrainingDataManager::Instance()->SetDifficulty(TezGameType::Game009, 77);
  EXPECT_THAT(ui->Text("trainingModel"), Not(HasSubstr(R"("Value": 77)")));
  Click("updateSecrets");
  EXPECT_THAT(ui->Text("trainingModel"), HasSubstr(R"("Value": 77)"));

  // The documents lie over the user panel, so the back key closes them first and the user panel at
  // the second press.
  PressBack();
  EXPECT_FALSE(ui->IsVisible("secretPanel"));
  EXPECT_TRUE(ui->IsVisible("userSecretPanel"));
  Shot("diagnostics-user");
  PressBack();
  EXPECT_FALSE(ui->IsVisible("userSecretPanel"));
}

TEST_F(DebugTools, TheSyncButtonStoresProgressInTheAccount) {
  DBScore{TezGameType::Game003, 2, 120, kStart}.Insert();
  OpenDiagnostics();
  Click("sync");
  Settle();
  // With the local rows deleted, the 120 can come back only from the account, where the first sync
  // stored it. Settle lets each sync end before the next step.
  DBScore::DeleteAll();
  Click("sync");
  Settle();
  EXPECT_THAT(DBScore::GetScores(TezGameType::Game003, 5), ElementsAre(120));
}

TEST_F(DebugTools, NoViewOfTheAccountShowsASecret) {
  TezUser& user = TezUser::Instance();
  user.model.email = "ada@example.org";
  user.SetPassword("open sesame");
  user.SetFacebookToken(FacebookToken{.TokenString = "access-1234", .UserId = "42"});
  user.model.legacyPassword = "older sesame";

  OpenDiagnostics();
  Click("logModels");
  const std::string logged = log.Lines().back();
  OpenOptions();
  // The log line has text before its document, so it is cut at the first brace to be parsed like
  // the three panels.
  for (const std::string& text : {logged.substr(logged.find('{')), ui->Text("secretPanel/userModel"),
                                  ui->Text("userSecretPanel/userModel"), ui->Text("debugConsole/userModel")}) {
    const auto account = nlohmann::json::parse(text);
    EXPECT_EQ(account["email"], "ada@example.org");
    EXPECT_EQ(account["tezFacebookToken"]["UserId"], "42");
    for (const char* name : {"anonymousId", "password", "sessionId", "facebookToken"}) {
      // The mask has eight characters whatever the secret's length, so it does not give the length
      // away.
      EXPECT_EQ(account[name], "********") << name;
    }
    // The word "sesame" covers both the current and the legacy password. An empty id or session
    // would be found in any text and fail the test, so the account must have both.
    for (const std::string& secret : {user.model.anonymousId, user.SessionId(), {"sesame"}, {"access-1234"}}) {
      EXPECT_THAT(text, Not(HasSubstr(secret)));
      EXPECT_FALSE(log.Contains(secret));
    }
  }
}

}  // namespace
}  // namespace tez
