#pragma once

#include <gmock/gmock.h>

#include <string>

#include "data/database/DBTraining.h"
#include "data/models/TezGame.h"
#include "data/training/TrainingDataManager.h"
#include "framework/GameManager.h"
#include "platform/device/Localisation.h"
#include "support/UiTest.h"

namespace tez {

// What the tests of the main menu share.
class MenuScreenTest : public UiTest {
 protected:
  static TezGameModel& Settings() { return TezGame::Instance().model; }
  static TrainingDataManager& Training() { return *TrainingDataManager::Instance(); }

  // As a player who has been here before.
  void OpenMenu() {
    Settings().didShowWelcome = true;
    Open("TezRoot");
  }

  static void AddTrainedDays(std::initializer_list<int> daysAgo) {
    std::vector<DBTraining> rows;
    for (const int days : daysAgo) rows.push_back({UtcNow() - std::chrono::days(days)});
    DBTraining::Insert(rows);
  }

  // Books today's next games as the framework would.
  static void SkipGames(int count) {
    for (int game = 0; game < count; ++game) {
      Training().SetTodaysScore({Training().model.TodaysGame()->gameType, 1, 420 + 115 * game});
      Training().CalculateNextState();
    }
  }

  // From the start panel to the results of the template game, whose first button is always right.
  void PlayTemplateGame() {
    Click("startGame");
    for (int question = 0; question < 10; ++question) {
      ASSERT_TRUE(RunUntil([] { return GameManager::Instance()->IsWaitingForInput(); }));
      Click("answer0");
    }
    ASSERT_TRUE(RunUntil([&] { return ui->IsVisible("resultsPanel"); }));
  }

  bool IsAlert(std::string_view titleTerm) {
    return ui->IsVisible("alertTitle") && ui->Text("alertTitle") == Localisation::Text(titleTerm);
  }

  // Lets the effects end first.
  void Look(const std::string& name) {
    RunFor(1.7);
    Shot("menu-" + std::string(Localisation::CurrentLanguage().code) + "-" + name);
    EXPECT_THAT(ui->UnboundControls(), testing::IsEmpty()) << name;
  }
};

}  // namespace tez
