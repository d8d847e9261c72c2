/*
 * Plays the TezPrerelease scene through its buttons and alerts and checks what its model keeps.
 * The model is one shared instance, so the tests set its counts directly before a puzzle is
 * played. Relaunch() followed by opening the scene again shows which values were really saved.
 */
#include <gmock/gmock.h>

#include "devtools/colourword/TezPrereleaseController.h"
#include "platform/device/Audio.h"
#include "platform/device/SiteSettings.h"
#include "platform/ui/Alert.h"
#include "support/ColourWordSolver.h"
#include "support/OpenedLinks.h"
#include "support/UiTest.h"

namespace tez {
namespace {

using testing::ElementsAre;

struct PrereleaseTest : UiTest {
  static TezPrereleaseModel& Model() { return TezPrerelease::Instance().model; }
  const PreBoard& Board() { return *engine->Scene().FindAll<PreBoard>().at(0); }

  void OpenAsVeteran() {
    // This must be set before the scene opens, or the help offer of a first run would come up over
    // the test.
    Model().didShowHelp = true;
    Open("TezPrerelease");
  }

  void PlayAndLeave() {
    Click("play");
    // Without a limit ClickPairs plays the board to its end, and only then does the press on the
    // scene leave the puzzle.
    ClickPairs(*ui, Board());
    ui->ClickWorld({3, 3});
  }
};

TEST_F(PrereleaseTest, TheFirstRunOffersTheHelpWhichStartsOverOnceClosed) {
  Open("TezPrerelease");
  Shot("prerelease-play");
  RunFor(1.1);
  ASSERT_TRUE(Alerts::Instance().Current());
  // An alert that came up by itself lets the keys of its first moments pass.
  RunFor(0.4);
  PressBack();
  // Four clicks lead to the fifth and last page. Each moves the panel by 640, which gives -2560,
  // and the next button disappears.
  for (int page = 1; page < 5; ++page) Click("nextHelp");
  RunFor(0.3);
  EXPECT_EQ(ui->Property("helpSubPanel", "x"), "-2560");
  EXPECT_FALSE(ui->IsVisible("nextHelp"));
  Shot("prerelease-help");
  Click("closeHelp");
  Click("showHelp");
  EXPECT_EQ(ui->Property("helpSubPanel", "x"), "0");
  EXPECT_THAT(ui->UnboundControls(), testing::IsEmpty());

  Relaunch();
  Open("TezPrerelease");
  // Longer than the 1.1 seconds after which a first run has its alert, so its absence means that
  // the help was remembered as shown.
  RunFor(2);
  EXPECT_FALSE(Alerts::Instance().Current());
}

TEST_F(PrereleaseTest, OnlyCompletedPuzzlesCountAndTheQuitDialogStopsTheClock) {
  // More than a day, to show that the hours do not start again at 24.
  Model().totalTimePlayed = 25 * 3600;
  OpenAsVeteran();
  Click("play");
  ClickPairs(*ui, Board(), 2);
  RunFor(5);
  Click("quitGame");
  // The negative answer abandons the puzzle, so its five seconds are not added and no game is
  // there to average.
  Alerts::Instance().Answer(Alerts::Choice::Negative);
  Click("showStatistics");
  EXPECT_EQ(ui->Text("totalTime"), "25:00:00");
  EXPECT_EQ(ui->Text("averageGuesses"), "–");

  Click("showPlay");
  Click("play");
  ClickPairs(*ui, Board(), 1);
  Shot("prerelease-game");
  Click("quitGame");
  // Ten seconds pass under the dialog and three after Back has closed it. Only the three reach the
  // total, which ends at 25:00:03.
  RunFor(10);
  PressBack();
  RunFor(3);
  ClickPairs(*ui, Board());
  EXPECT_FALSE(ui->IsVisible("quitGame") || ui->IsVisible("resetGame"));

  Relaunch();
  Open("TezPrerelease");
  Click("showStatistics");
  EXPECT_EQ(ui->Text("totalGames"), "1");
  EXPECT_EQ(ui->Text("totalPerfect"), "0");
  EXPECT_EQ(ui->Text("totalTime"), "25:00:03");
  EXPECT_EQ(ui->Text("averageGuesses"), "7.0");
  Shot("prerelease-statistics");
}

TEST_F(PrereleaseTest, AsksForAReviewAtCertainCountsUntilThePlayerRates) {
  Global<SiteSettings>().marketPageUrl = "https://market.example/tezmind";
  const OpenedLinks links;
  OpenAsVeteran();
  std::vector<int> asked;
  for (const int puzzle : {6, 7, 8, 14, 29}) {
    // One less than the count to be tested, as the puzzle about to be completed adds itself.
    Model().totalGamesPlayed = puzzle - 1;
    PlayAndLeave();
    if (!Alerts::Instance().Current()) continue;
    asked.push_back(puzzle);
    // Declining at 7 leaves room for another request at 14. Agreeing there opens the page and ends
    // the requests, so 29 passes without one.
    Alerts::Instance().Answer(puzzle == 7 ? Alerts::Choice::Negative : Alerts::Choice::Positive);
  }
  EXPECT_THAT(asked, ElementsAre(7, 14));
  EXPECT_THAT(links.urls, ElementsAre("https://market.example/tezmind"));
  EXPECT_EQ(Model().totalGamesPerfect, 5);
}

TEST_F(PrereleaseTest, SettingsKeepTheSoundSwitchAndOfferOnlyConfiguredPages) {
  Global<SiteSettings>().twitterPageUrl = "https://social.example/tezmind";
  const OpenedLinks links;
  OpenAsVeteran();
  Click("showSettings");
  // Only the Twitter address is configured, so the other two buttons must stay hidden.
  EXPECT_FALSE(ui->IsVisible("facebook") || ui->IsVisible("rate"));
  Click("twitter");
  EXPECT_THAT(links.urls, ElementsAre("https://social.example/tezmind"));
  Shot("prerelease-settings");
  Click("sound");

  Relaunch();
  Open("TezPrerelease");
  EXPECT_EQ(Audio::Instance().masterVolume, 0);
}

}  // namespace
}  // namespace tez
