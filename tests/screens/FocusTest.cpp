#include <gmock/gmock.h>

#include "catalogue/TezEvent.h"
#include "catalogue/TezGameData.h"
#include "data/models/TezGame.h"
#include "framework/GameManager.h"
#include "platform/scene/Events.h"
#include "support/FirstRun.h"
#include "support/UiTest.h"

namespace tez {
namespace {

using Key = OffscreenWindow::Key;

class FocusTest : public UiTest {
 protected:
  // Return, and the time for the next screen to come up.
  void Enter() {
    ui->Press(Key::Enter);
    RunFor(1);
  }

  // Tabs once around the screen: every control that Tab reaches must show that it has the focus. Ends where it began.
  void ExpectEveryStopToShowItsRing(const std::string& screen) {
    const std::string first = ui->Focused();
    for (int stop = 0; stop < 40; ++stop) {
      ui->Press(Key::Tab);
      Step();
      EXPECT_EQ(ui->FocusRingProblem(), "") << "on " << screen << ", stop " << stop + 1;
      if (ui->Focused() == first) return;
    }
    ADD_FAILURE() << "Tab never came back to " << first << " on " << screen;
  }

  // The main action has the focus as the screen comes up, and every stop shows its ring.
  void ExpectFocusOn(const std::string& mainAction) {
    EXPECT_EQ(ui->Focused(), mainAction);
    EXPECT_EQ(ui->FocusRingProblem(), "") << mainAction;
    ExpectEveryStopToShowItsRing(mainAction);
  }
};

TEST_F(FocusTest, ReturnAloneTakesEachScreensMainActionFromAFirstRunToTheResults) {
  TezGame::Instance().model.didShowLocalRemindersPopup = true;
  Launch(*this);
  ExpectFocusOn("start");
  Enter();
  for (int page = 0; page <= 6; ++page) {
    ExpectFocusOn("next");
    Enter();
  }
  // "You're all set".
  ExpectFocusOn("email");
  Click("onboardingSignUp/later");
  Settle();
  RunFor(1);

  ExpectFocusOn("closeWelcome");
  Enter();
  ExpectFocusOn("startButton");
  Enter();
  ExpectFocusOn("trainingGoButton");
  Enter();
  ExpectFocusOn("startGame");
  Enter();
  // A first game shows its tutorial first, page by page.
  ASSERT_TRUE(ui->IsVisible("tutorialPanel"));
  while (ui->IsVisible("tutorialNext")) {
    ExpectFocusOn("tutorialNext");
    Enter();
  }
  ExpectFocusOn("tutorialStart");
  Enter();
  ASSERT_FALSE(ui->IsVisible("tutorialPanel"));
  ASSERT_TRUE(RunUntil([] { return GameManager::Instance()->IsWaitingForInput(); }));

  engine->SetBackground(true);
  Step();
  engine->SetBackground(false);
  RunFor(1);
  ExpectFocusOn("resume");
  Enter();
  EXPECT_FALSE(ui->IsVisible("pausePanel"));
}

// Each game's tutorial, as its start panel shows it on a later visit.
TEST_F(FocusTest, EveryTutorialPageHasItsMainActionFocusedAndARingOnEveryStop) {
  TezGame::Instance().model.didShowWelcome = true;
  Open("TezRoot");
  for (const TezGameType type : LiveGameTypes()) {
    SendEvent(TezEvent::PLAY_GAME, type);
    RunFor(1);
    SCOPED_TRACE(TezGameDataConst::Get(type).name);
    ASSERT_TRUE(ui->IsVisible("showTutorial"));
    ExpectFocusOn("startGame");
    Click("showTutorial");
    RunFor(1);
    while (ui->IsVisible("tutorialNext")) {
      ExpectFocusOn("tutorialNext");
      Enter();
    }
    ExpectFocusOn("tutorialStart");
    Click("closeTutorial");
    RunFor(1);
    ExpectFocusOn("startGame");
    PressBack();
    RunFor(1);
  }

  SCOPED_TRACE("the colour-word game");
  Click("playColourWord");
  RunFor(1);
  ASSERT_TRUE(ui->IsVisible("colourWordHelp"));
  while (ui->IsVisible("tutorialNext")) {
    ExpectFocusOn("tutorialNext");
    Enter();
  }
  ExpectFocusOn(ui->IsVisible("tutorialStart") ? "tutorialStart" : "tutorialDone");
  Enter();
  EXPECT_FALSE(ui->IsVisible("colourWordHelp"));
}

}  // namespace
}  // namespace tez
