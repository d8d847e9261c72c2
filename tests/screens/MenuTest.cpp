/*
 * Tests the main menu from the first welcome to quitting: the main tab, the day's training, the
 * games list and the back key. The tests prepare the Settings and Training models, open the menu,
 * click controls by name and compare the texts and properties shown with the models. ReachMainMenu
 * arrives as a new guest, while OpenMenu marks the welcome as seen and opens the scene directly.
 * Relaunch stands for a new run of the app, after which only stored state is left to show.
 */
#include <algorithm>

#include "MenuScreenTest.h"
#include "catalogue/TezEvent.h"
#include "catalogue/TezGameData.h"
#include "data/account/AuthManager.h"
#include "data/account/TezUser.h"
#include "data/models/TezUserInfo.h"
#include "platform/device/Notifications.h"
#include "platform/ui/Application.h"
#include "support/AnalyticsEvents.h"
#include "support/FirstRun.h"

namespace tez {
namespace {

using enum TezGameType;
using Localisation::Text;

using MenuTest = MenuScreenTest;

// Takes the expected name from the game table, so that the tests hold no copies of it.
std::string NameOf(TezGameType gameType) { return TezGameDataConst::Get(gameType).name; }

TEST_F(MenuTest, OnlyTheFirstVisitIsWelcomedAndTracked) {
  ReachMainMenu(*this);
  // The welcome is delayed: at 0.6 seconds it is not up yet, and at 0.8 its close button can be
  // clicked.
  RunFor(0.6);
  EXPECT_FALSE(ui->IsVisible("welcomePanel"));
  RunFor(0.2);
  Click("closeWelcome");
  EXPECT_FALSE(ui->IsVisible("welcomePanel"));
  EXPECT_EQ(ui->Count("todaysGameName"), 6);

  Relaunch();
  // Left over on purpose, to see that reaching the menu clears what an earlier run had scheduled.
  Notifications::Instance().Schedule({{UtcNow(), "pending", "from the last run"}});
  Launch(*this);
  RunFor(3);
  EXPECT_TRUE(ui->IsVisible("mainTab"));
  EXPECT_FALSE(ui->IsVisible("welcomePanel"));
  // The events of both runs are counted, so a second visit that was tracked would make this 2.
  EXPECT_EQ(std::ranges::count(AnalyticsEvents(), "first_mainmenu"), 1);
  EXPECT_THAT(Notifications::Instance().Scheduled(), testing::IsEmpty());
  EXPECT_TRUE(Settings().didShowFirstPermissions);
  EXPECT_FALSE(engine->IsBusy());
}

TEST_F(MenuTest, ATapAsSoonAsTheMenuShowsFindsTheNewDaysTraining) {
  ReachMainMenu(*this);
  // Two games are played on the old day, so a day that was not renewed would show up as a state
  // other than Game1.
  SkipGames(2);
  const std::vector<TezTodaysGame> yesterday = Training().model.todaysGames;
  engine->clock.SetUtc(UtcNow() + std::chrono::days(1));
  Relaunch();
  // Stepped by hand instead of with Launch, so that the test can stop at the first frame of the
  // menu, before the sign-in.
  Open("TezStartup");
  while (engine->IsStarting()) Step();

  // The first picture: the silent sign-in has not even started.
  ASSERT_EQ(engine->ActiveSceneName(), "TezRoot");
  EXPECT_FALSE(AuthManager::Instance()->IsAuthenticated());
  Click("startButton");
  ASSERT_TRUE(ui->IsVisible("trainingTodayPanel"));
  const std::vector<TezTodaysGame> today = Training().model.todaysGames;
  // Compared by game type alone; the other fields do not tell whether a new pick was made.
  EXPECT_FALSE(std::ranges::equal(today, yesterday, {}, &TezTodaysGame::gameType, &TezTodaysGame::gameType));
  EXPECT_EQ(Training().model.state, TezTrainingState::Game1);
  EXPECT_EQ(ui->Text("trainingGameName"), NameOf(today[0].gameType));

  // Now the sign-in and its sync come to an end, with the training panel still open. Neither the
  // panel nor the pick may change under the player.
  Settle();
  Step();
  EXPECT_TRUE(AuthManager::Instance()->IsAuthenticated());
  EXPECT_EQ(engine->ActiveSceneName(), "TezRoot");
  EXPECT_TRUE(ui->IsVisible("trainingTodayPanel"));
  EXPECT_TRUE(
      std::ranges::equal(Training().model.todaysGames, today, {}, &TezTodaysGame::gameType, &TezTodaysGame::gameType))
      << "the cloud's copy is yesterday's, and the new day's pick stands";
  EXPECT_EQ(ui->Text("trainingGameName"), NameOf(today[0].gameType));
}

TEST_F(MenuTest, TheMainTabFollowsTheStreakTheWeekAndTheDay) {
  TezUser::Instance().model.username = "Ada";
  // Today is a Wednesday.
  AddTrainedDays({1, 2, 3, 4, 6});
  OpenMenu();
  EXPECT_EQ(ui->Text("helloText"), "Hello Ada");
  // Days 1 to 4 back are unbroken, and the gap at day 5 cuts off day 6. Today is still untrained,
  // which does not end the streak.
  EXPECT_EQ(ui->Text("currentStreakText"), "4");
  // The week starts on Sunday: Tuesday, Monday and Sunday count, while Saturday, four days back,
  // belongs to the week before.
  EXPECT_EQ(ui->Count("trainedDay"), 3);
  EXPECT_EQ(ui->Text("startButton"), Text("training/today/start"));
  EXPECT_EQ(ui->Text("todaysGameName", 5), NameOf(Training().model.todaysGames[5].gameType));

  SkipGames(1);
  EXPECT_EQ(ui->Text("startButton"), Text("training/today/continue"));
  EXPECT_EQ(ui->Count("playedMark"), 1);
  // The sixth game completes the day, so today joins both the streak, 4 to 5, and the week, 3 to
  // 4.
  SkipGames(5);
  EXPECT_EQ(ui->Text("gamesPlayed"), "6 / 6");
  EXPECT_EQ(ui->Text("currentStreakText"), "5");
  EXPECT_EQ(ui->Count("trainedDay"), 4);

  Click("startButton");
  RunFor(1);
  // Four days after Wednesday is Sunday, so a new week has begun and the streak is broken. The
  // panel is open while the date changes and has to turn from the finished day to the first game
  // of a new one.
  engine->clock.Advance(4 * 24 * 3600);
  Step(2);
  EXPECT_EQ(ui->Text("currentStreakText"), "0");
  EXPECT_EQ(ui->Count("trainedDay"), 0);
  EXPECT_EQ(ui->Count("playedMark"), 0);
  EXPECT_EQ(ui->Text("trainingGameName"), NameOf(Training().model.TodaysGame()->gameType));
  EXPECT_TRUE(ui->IsVisible("trainingGoButton"));
}

// French takes the singular for 0 as for 1.
TEST_F(MenuTest, TheStreakIsWordedInTheLanguagesPluralForItsNumber) {
  Localisation::SetLanguage("fr");
  OpenMenu();
  EXPECT_EQ(ui->Text("currentStreakText"), "0");
  EXPECT_EQ(ui->Text("currentStreakCaption"), "jour de suite");
}

TEST_F(MenuTest, ADayLeadsFromTheFirstGameToTheStarsAndIsStillThereAfterARelaunch) {
  Settings().didShowWelcome = true;
  ReachMainMenu(*this);
  // PlayTemplateGame can only win the template game, so each entry of the day is replaced before
  // the training starts.
  for (TezTodaysGame& entry : Training().model.todaysGames) entry.gameType = Template;
  Click("startButton");
  Click("trainingGoButton");
  // Continuing leads to the start panel of the next game, where PlayTemplateGame begins, and after
  // the sixth game to the stars.
  for (int game = 0; game < 6; ++game) {
    PlayTemplateGame();
    Click("continueTraining");
  }
  EXPECT_TRUE(ui->IsVisible("Stars"));
  // No other games were played in this test, so the sum over all stored rows is the day's total.
  int total = 0;
  for (const DBScore& row : DBScore::SelectAll()) total += row.score;
  EXPECT_EQ(ui->Text("totalScore"), std::to_string(total));

  // The question about reminders comes about a second after the stars.
  RunFor(1.1);
  ASSERT_TRUE(IsAlert("popup/title/enablereminders"));
  Click("alertPositive");
  Click("finishDay");
  ASSERT_TRUE(IsAlert("ppopup/trainingcompletetitle"));
  // The back key answers the closing alert too, and the player lands on the games tab with the
  // training panels gone.
  PressBack();
  EXPECT_TRUE(ui->IsVisible("gamesTab"));
  EXPECT_FALSE(ui->IsVisible("trainingTodayPanel") || ui->IsVisible("trainingDonePanel"));

  // The stars come back, and the question does not.
  Click("mainTabButton");
  Click("startButton");
  EXPECT_FALSE(ui->IsVisible("trainingGoButton") || ui->IsVisible("trainingChangeButton"));
  Click("trainingDoneButton");
  RunFor(2);
  EXPECT_TRUE(ui->IsVisible("Stars"));
  EXPECT_FALSE(ui->IsVisible("alertTitle"));

  // A stored day of games that are not on offer would be dropped.
  for (TezTodaysGame& entry : Training().model.todaysGames) entry.gameType = Game001;
  // The entries were changed in memory only, and the next launch reads the stored model.
  Training().SaveModel();
  Relaunch();
  Launch(*this);
  EXPECT_EQ(ui->Text("currentStreakText"), "1");
  EXPECT_EQ(ui->Count("playedMark"), 6);
  Click("showSettings");
  // The answer given to the reminders question above is what switched this on, and it has
  // outlasted the relaunch.
  EXPECT_EQ(ui->Text("settingsRemindersToggle"), Text("settings/reminderson"));
}

TEST_F(MenuTest, TodaysPanelLightsThePlayedCategoriesInTurnAndSwapsTheNextGame) {
  OpenMenu();
  auto& games = Training().model.todaysGames;
  // Sorted by category, the day begins with Awareness, Reflex, Reasoning. The swap makes it
  // Awareness, Reasoning, Reflex, so the order of play differs from the order of the categories.
  // `games` is a reference, so it also sees the later changes to the model.
  std::ranges::sort(games, {}, &TezTodaysGame::categoryType);
  std::swap(games[1], games[2]);
  SkipGames(2);
  Click("startButton");
  // Joins the names of the lit icons in the order of the enum, whatever the order in which they
  // were lit.
  const auto lit = [&] {
    std::string names;
    for (const TezCategoryType category : EnumEnumerable<TezCategoryType>()) {
      const std::string name(EnumName(category));
      if (ui->Property("icon" + name, "lit") == "true") names += name;
    }
    return names;
  };
  // The icons light one after another once the panel is open: none at first, one by 0.6 seconds
  // and the second by 0.8.
  EXPECT_EQ(lit(), "");
  RunFor(0.6);
  EXPECT_EQ(lit(), "Awareness");
  RunFor(0.2);
  EXPECT_EQ(lit(), "AwarenessReasoning");

  const TezGameType before = games[2].gameType;
  Click("trainingChangeButton");
  EXPECT_NE(games[2].gameType, before);
  EXPECT_EQ(ui->Text("trainingGameName"), NameOf(games[2].gameType));
  EXPECT_EQ(ui->Text("todaysGameName", 2), NameOf(games[2].gameType));

  // Continuing and then thinking better of it leaves the panel up to date.
  games[2].gameType = Template;
  Click("trainingGoButton");
  PlayTemplateGame();
  Click("continueTraining");
  Click("closeStart");
  // Reflex was played third but stands second in the enum, so it appears in the middle.
  EXPECT_EQ(lit(), "AwarenessReflexReasoning");
  EXPECT_EQ(ui->Text("trainingGameName"), NameOf(games[3].gameType));
}

TEST_F(MenuTest, TheGamesListMovesFavouritesOnlyWhenSortedAndRemembersItsSorting) {
  // Makes Game030 the hardest, so that its place in the sorted list is known.
  Training().SetDifficulty(Game030, 40);
  OpenMenu();
  Click("gamesTabButton");
  EXPECT_FALSE(ui->IsVisible("mainTab"));
  EXPECT_EQ(ui->Text("sortingMethod"), "DEFAULT");
  EXPECT_FALSE(ui->IsVisible("sortingArrow"));
  EXPECT_EQ(ui->Text("gameDesc"), Text("games/game001/description"));

  Click("toggleFavorite", 2);
  // The heart lies within the row, and a click on it must not start the game as well.
  EXPECT_FALSE(ui->IsVisible("startPanel"));
  EXPECT_EQ(ui->Property("favoriteIcon", "sprite", 2), "icon_heart");
  EXPECT_EQ(ui->Text("gameListItem"), NameOf(Game001));

  // Two clicks lead from the default to the difficulty, hardest first. Game030 with its 40 would
  // be at the top but for the favourite, Game003, which is now moved up.
  Click("sort");
  Click("sort");
  const auto expectHardestAfterFavourite = [&] {
    EXPECT_EQ(ui->Text("sortingMethod"), "DIFFICULTY");
    EXPECT_EQ(ui->Property("sortingArrow", "rotation"), "180");
    EXPECT_EQ(ui->Text("gameListItem"), NameOf(Game003));
    EXPECT_EQ(ui->Text("gameLevelText", 1), "40");
  };
  expectHardestAfterFavourite();
  Relaunch();
  OpenMenu();
  Click("gamesTabButton");
  expectHardestAfterFavourite();

  Click("toggleFavorite");
  EXPECT_FALSE(TezUserInfo::Instance().IsFavoriteGame(Game003));
  // Taking the heart away does not move the row at once: Game003 is still first, so Game030 is
  // found at index 1.
  Click("gameListItem", 1);
  EXPECT_EQ(GameManager::Instance()->GameType(), Game030);
  EXPECT_FALSE(GameManager::Instance()->IsTraining());
}

TEST_F(MenuTest, ARowThatWasScrolledIntoViewShowsAndPlaysItsOwnGame) {
  OpenMenu();
  Click("gamesTabButton");
  // Rendering between the scrolls lets the list make the rows that come into view, until the last
  // game is reached.
  for (int turn = 0; turn < 30; ++turn) {
    ui->Scroll("gamesList", 3);
    ui->Render();
  }
  const int last = ui->Count("gameListItem") - 1;
  EXPECT_EQ(ui->Text("gameListItem", last), NameOf(Game051));
  Training().SetDifficulty(Game051, 7);
  // The rows read the difficulty again on this event.
  SendEvent(TezEvent::UI_UPDATED);
  EXPECT_EQ(ui->Text("gameLevelText", last), "7");
  Click("gameListItem", last);
  EXPECT_EQ(GameManager::Instance()->GameType(), Game051);
}

// Rows below the edge are made a little in each frame; a sorting that comes meanwhile reaches them too.
TEST_F(MenuTest, RowsMadeAheadShowTheirOwnGamesAfterASorting) {
  OpenMenu();
  Click("gamesTabButton");
  Click("sort");
  std::vector<std::string> expected;
  for (const TezGameType gameType : TezUserInfo::Instance().GetGameList()) expected.push_back(NameOf(gameType));
  RunFor(1);

  std::string lastSeen;
  // The limit of 120 notches ends the loop if the list never gets to its last game.
  for (int notch = 0; notch < 120 && lastSeen != expected.back(); ++notch) {
    std::vector<std::string> rows;
    for (int row = 0; row < ui->Count("gameListItem"); ++row) rows.push_back(ui->Text("gameListItem", row));
    ASSERT_FALSE(rows.empty());
    // Whatever rows exist must be an unbroken run of the expected order. The first row's name
    // gives the start of the run, and the length is checked before comparing so that the range
    // cannot pass the end.
    const auto first = std::ranges::find(expected, rows.front());
    ASSERT_NE(first, expected.end()) << rows.front();
    ASSERT_LE(rows.size(), std::size_t(expected.end() - first));
    EXPECT_TRUE(std::ranges::equal(rows, std::ranges::subrange(first, first + std::ssize(rows))));
    lastSeen = rows.back();
    ui->Scroll("gamesList", 1);
    Step();
  }
  EXPECT_EQ(lastSeen, expected.back());
}

TEST_F(MenuTest, TheBackKeyLeavesOneScreenAtATimeAndThenAsksToQuit) {
  ReachMainMenu(*this);
  WaitForWelcome(*this);
  // Each path lists the buttons to click and then the panels that must close, topmost first, one
  // for each press of the back key. The first has no clicks because the welcome is already up. A
  // path ends on the bare menu, where the next one starts.
  const struct {
    std::vector<const char*> clicks;
    std::vector<const char*> closing;
  } paths[] = {
      {{}, {"welcomePanel"}},
      {{"showSettings", "showMoreInfo", "showCredits"}, {"creditPanel", "moreInfoPanel", "settingsPanel"}},
      {{"showSettings", "showMoreInfo", "showTermsOfService"}, {"pagePanel", "moreInfoPanel", "settingsPanel"}},
      {{"showSettings", "settingsColorblindToggle"}, {"colorblindPanel", "settingsPanel"}},
      {{"showSettings", "settingsEducatorToggle"}, {"educatorPanel", "settingsPanel"}},
      {{"showSettings", "settingsSignUpButton"}, {"registerPanel", "settingsPanel"}},
      {{"showSettings", "settingsLogInButton"}, {"loginPanel", "settingsPanel"}},
      {{"startButton", "showExplore"}, {"explorePanel", "trainingTodayPanel"}},
      {{"startButton", "trainingGoButton"}, {"startPanel", "trainingTodayPanel"}},
  };
  for (const auto& [clicks, closing] : paths) {
    for (const char* button : clicks) Click(button);
    for (const char* panel : closing) {
      ASSERT_TRUE(ui->IsVisible(panel)) << panel;
      PressBack();
      ASSERT_FALSE(ui->IsVisible(panel)) << panel;
      ASSERT_FALSE(ui->IsVisible("alertTitle")) << panel;
    }
  }

  // Marks the question about reminders as asked, so that it does not come up over the stars.
  Settings().didShowLocalRemindersPopup = true;
  SkipGames(6);
  Click("startButton");
  Click("trainingDoneButton");
  // From the stars the back key raises the closing alert, and the next press dismisses it. Only
  // then is nothing left to close, and the third press asks about quitting.
  PressBack();
  EXPECT_TRUE(IsAlert("ppopup/trainingcompletetitle"));
  PressBack();

  PressBack();
  EXPECT_TRUE(IsAlert("popup/title/quit"));
  Click("alertNegative");
  EXPECT_FALSE(Application::Instance().IsQuitRequested());
  PressBack();
  Click("alertPositive");
  EXPECT_TRUE(Application::Instance().IsQuitRequested());
}

}  // namespace
}  // namespace tez
