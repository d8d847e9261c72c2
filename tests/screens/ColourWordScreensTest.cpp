/*
 * Drives the colour-word puzzle from the menu through its help, play, reset and closing. Both
 * tests enter by OpenFromTheMenu. The first walks through the help, while the second marks it as
 * seen beforehand and so lands on the board.
 */
#include <gmock/gmock.h>

#include "data/models/TezGame.h"
#include "platform/scene/Touch.h"
#include "platform/ui/Alert.h"
#include "support/AnalyticsEvents.h"
#include "support/ColourWordSolver.h"
#include "support/UiTest.h"

namespace tez {
namespace {

struct ColourWordScreensTest : UiTest {
  void OpenFromTheMenu() {
    // Set before the scene opens, so that the welcome does not cover the button clicked below.
    TezGame::Instance().model.didShowWelcome = true;
    Open("TezRoot");
    // As a finished mini-game leaves it.
    Touch::Instance().enabled = false;
    Click("playColourWord");
    RunFor(0.5);
  }

  // Finds the board anew at each call, so no reference is held across closing and reopening.
  const PreBoard& Board() { return *engine->Scene().FindAll<PreBoard>().at(0); }
};

TEST_F(ColourWordScreensTest, TheHelpComesOnceAndTheBackKeyLeadsThroughItIntoTheGameAndOut) {
  OpenFromTheMenu();
  for (int page = 1; page <= 5; ++page) {
    EXPECT_EQ(ui->Property("colourWordHelp", "page"), std::to_string(page));
    Shot("colourword-help" + std::to_string(page));
    // Back turns one page, and on page 5 it ends the help and leaves the puzzle open.
    PressBack();
  }
  EXPECT_TRUE(ui->IsVisible("colourWordPanel"));
  EXPECT_FALSE(ui->IsVisible("colourWordHelp") || ui->IsVisible("playColourWord"));
  EXPECT_THAT(ui->UnboundControls(), testing::IsEmpty());

  PressBack();
  // Closing has to leave touch off, as it was before the puzzle opened.
  EXPECT_FALSE(Touch::Instance().enabled);
  RunFor(0.5);
  EXPECT_TRUE(ui->IsVisible("playColourWord"));
  EXPECT_THAT(CollectDrawList(), testing::IsEmpty());

  Relaunch();
  OpenFromTheMenu();
  EXPECT_TRUE(ui->IsVisible("colourWordPanel"));
}

TEST_F(ColourWordScreensTest, APuzzleSurvivesTheHelpButNotClosingAndIsPlayedToTheStar) {
  TezGame::Instance().model.didShowPrereleaseHelp = true;
  OpenFromTheMenu();
  ClickPairs(*ui, Board(), 2);
  // Tile 0 gets an extra click, so the checks below rest on tile 1.
  ui->ClickWorld(Board().LeftTiles()[0]->Object().position);
  RunFor(0.3);
  Shot("colourword");
  Click("showColourWordHelp");
  Click("closeTutorial");
  EXPECT_TRUE(Board().LeftTiles()[1]->IsMatched());
  Click("resetPuzzle");
  // The reset waits for this answer before it clears the matches.
  Alerts::Instance().Answer(Alerts::Choice::Positive);
  EXPECT_FALSE(Board().LeftTiles()[1]->IsMatched());

  Click("closeColourWord");
  RunFor(0.5);
  Click("playColourWord");
  RunFor(0.5);
  ClickPairs(*ui, Board());
  RunFor(0.3);
  EXPECT_TRUE(Board().IsPerfect());
  EXPECT_FALSE(ui->IsVisible("resetPuzzle"));
  EXPECT_THAT(AnalyticsEvents(), testing::Contains("original_tez_complete"));
  Shot("colourword-solved");

  // The solved board hides the reset button until a click in the world brings it back.
  ui->ClickWorld({0, 0});
  EXPECT_TRUE(ui->IsVisible("resetPuzzle"));
}

}  // namespace
}  // namespace tez
