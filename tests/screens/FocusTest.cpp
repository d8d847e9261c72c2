#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <random>
#include <set>

#include "catalogue/TezEvent.h"
#include "catalogue/TezGameData.h"
#include "data/models/TezGame.h"
#include "data/models/TezUserInfo.h"
#include "framework/GameManager.h"
#include "platform/scene/Events.h"
#include "platform/ui/Alert.h"
#include "platform/ui/Application.h"
#include "shell/rating/RatingManager.h"
#include "support/FirstRun.h"
#include "support/UiTest.h"

namespace tez {
namespace {

using Key = OffscreenWindow::Key;
using testing::ElementsAre;

class FocusTest : public UiTest {
 protected:
  static constexpr char kEmail[] = "ada@example.org";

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

  void Press(Key key) {
    ui->Press(key);
    Step();
  }

  // Tabs on to the control, which must show its ring on the way.
  void TabTo(const std::string& control) {
    for (int stop = 0; stop < 80 && ui->Focused() != control; ++stop) {
      Press(Key::Tab);
      ASSERT_EQ(ui->FocusRingProblem(), "");
    }
    ASSERT_EQ(ui->Focused(), control);
  }

  // The names of the stops in the order in which Tab reaches them, once round from the next Tab.
  std::vector<std::string> TabCycle() {
    std::vector<std::string> cycle;
    for (int stop = 0; stop < 40; ++stop) {
      Press(Key::Tab);
      EXPECT_EQ(ui->FocusRingProblem(), "") << "after " << (cycle.empty() ? "" : cycle.back());
      if (!cycle.empty() && ui->Focused() == cycle.front()) break;
      cycle.push_back(ui->Focused());
    }
    return cycle;
  }

  // A first run by the keyboard alone, to the menu.
  void ReachMenuByKeys() {
    TezGame::Instance().model.didShowLocalRemindersPopup = true;
    Launch(*this);
    Enter();
    while (ui->IsVisible("questionnaire")) Enter();
    TabTo("later");
    Enter();
    Settle();
    RunFor(1);
    ASSERT_EQ(ui->Focused(), "closeWelcome");
    Enter();
    ASSERT_EQ(ui->Focused(), "startButton");
  }

  // What is typed into a form, and the field that its check finds at fault.
  struct Refusal {
    std::string name, email, password, atFault;
  };

  // Types into each of the form's fields that it has, by Tab, presses its button, and closes the alert by Return:
  // the cursor is then in the field at fault. `confirm` answers what comes up before the check, if anything does.
  void ExpectRefusals(const std::string& form, const std::vector<Refusal>& refusals,
                      const std::function<void()>& confirm = {}) {
    for (const Refusal& refusal : refusals) {
      SCOPED_TRACE(form + " finds " + refusal.atFault + " at fault");
      for (const auto& [field, text] :
           {std::pair{"name", refusal.name}, {"email", refusal.email}, {"password", refusal.password}}) {
        if (!ui->IsVisible(form + "/" + field)) continue;
        TabTo(field);
        ui->Write(text);
      }
      TabTo("submit");
      Enter();
      if (confirm) confirm();
      ASSERT_TRUE(ui->IsVisible("alertMessage"));
      ASSERT_EQ(ui->Focused(), "alertPositive");
      Enter();
      ASSERT_FALSE(ui->IsVisible("alertMessage"));
      EXPECT_EQ(ui->Focused(), refusal.atFault);
      EXPECT_EQ(ui->FocusRingProblem(), "");
    }
  }

  // From the start by Return alone, to "You're all set".
  void ReachSignUpByKeys() {
    TezGame::Instance().model.didShowLocalRemindersPopup = true;
    Launch(*this);
    Enter();
    while (ui->IsVisible("questionnaire")) Enter();
    ASSERT_EQ(ui->Focused(), "email");
  }

  double PageScroll() { return std::stod(ui->Property("page", "contentY")); }

  // Opens the long page from its row, scrolls it by every key, and closes it back onto the row.
  void ReadPage(const std::string& row) {
    SCOPED_TRACE(row);
    TabTo(row);
    Enter();
    ASSERT_EQ(ui->Focused(), "close");
    EXPECT_EQ(PageScroll(), 0);
    Press(Key::Down);
    const double line = PageScroll();
    EXPECT_GT(line, 0);
    Press(Key::PageDown);
    EXPECT_GT(PageScroll(), 2 * line);
    Press(Key::End);
    const double end = PageScroll();
    Press(Key::Down);
    EXPECT_EQ(PageScroll(), end);
    Press(Key::PageUp);
    EXPECT_LT(PageScroll(), end - line);
    Press(Key::Up);
    Press(Key::Home);
    EXPECT_EQ(PageScroll(), 0);
    EXPECT_EQ(ui->Focused(), "close");
    Press(Key::Escape);
    EXPECT_EQ(ui->Focused(), row);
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
  TabTo("later");
  Enter();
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

// The ring is measured on the picture of the window: on the menu, over today's training with its "up next" mark, on
// a game's answers and on a dialog over the dimmed screen, in the normal and the colour-blind display.
TEST_F(FocusTest, TheFocusRingStandsOutFromAllBesideItInEitherDisplay) {
  ReachMenuByKeys();
  for (const bool colorblind : {false, true}) {
    SCOPED_TRACE(colorblind ? "colour-blind" : "normal");
    TezGame::Instance().model.showColorblind = colorblind;
    const auto expectPlain = [&](const std::string& where) {
      EXPECT_GE(ui->FocusRingContrast(), 3) << where << ": " << ui->Focused();
      Shot(std::string("focus/") + (colorblind ? "colorblind-" : "") + where);
    };
    for (int stop = 0; stop < 8; ++stop) {
      Press(Key::Tab);
      expectPlain("menu");
    }
    TabTo("startButton");
    Enter();
    ASSERT_EQ(ui->Focused(), "trainingGoButton");
    expectPlain("training");
    Press(Key::Escape);
    TabTo("playColourWord");
    Press(Key::Escape);
    ASSERT_EQ(ui->Focused(), "alertPositive");
    expectPlain("dialog");
    Press(Key::Tab);
    expectPlain("dialog");
    Press(Key::Escape);
  }
}

// An alert that comes up by itself, as the rating question does at the end of a game, takes neither a key that is
// down as it comes up nor one pressed in its first moments: those were meant for the screen beneath, which does not
// get them either. Then it answers as usual.
TEST_F(FocusTest, AnAlertThatComesUpByItselfPassesOverTheKeysMeantForTheScreenBeneath) {
  ReachMenuByKeys();
  std::string answer;
  const auto comeUp = [&] {
    Alerts::Instance().Show({.message = "Do you like it?",
                             .positive = {"Yes", [&] { answer = "yes"; }},
                             .negative = Alert::Button{"No", [&] { answer = "no"; }}});
  };
  struct Case {
    const char* what;
    std::function<void()> keys;
    // The key went down on the screen beneath, and opened today's training there, before the alert came up.
    bool opensTraining = false;
  };
  for (const Case& keys : std::initializer_list<Case>{
           {"Return held as it comes up",
            [&] {
              ui->Hold(Key::Enter);
              comeUp();
              Step();
              ui->Hold(Key::Enter, true);
              RunFor(0.5);
              ui->Hold(Key::Enter, true);
              ui->Release(Key::Enter);
            },
            true},
           {"Return at once",
            [&] {
              comeUp();
              Step();
              ui->Press(Key::Enter);
            }},
           {"Space within a fifth of a second",
            [&] {
              comeUp();
              RunFor(0.2);
              ui->Press(Key::Space);
            }},
           {"Escape held as it comes up",
            [&] {
              ui->Hold(Key::Escape);
              comeUp();
              RunFor(0.5);
              ui->Release(Key::Escape);
            }},
           {"Return at once upon the rating question",
            [&] {
              TezGame::Instance().model.ratingGamesPlayed = 3;
              RatingManager::Instance()->CheckForGamesRating();
              Step();
              ui->Press(Key::Enter);
            }},
       }) {
    SCOPED_TRACE(keys.what);
    answer.clear();
    keys.keys();
    Step();
    ASSERT_TRUE(ui->IsVisible("alertPositive"));
    EXPECT_EQ(ui->Focused(), "alertPositive");
    EXPECT_EQ(answer, "");
    const std::string beneath = keys.opensTraining ? "trainingGoButton" : "startButton";
    EXPECT_EQ(ui->IsVisible("trainingGoButton"), keys.opensTraining) << "the screen beneath took the key";
    RunFor(0.4);
    Press(Key::Escape);
    EXPECT_FALSE(ui->IsVisible("alertPositive"));
    EXPECT_EQ(ui->Focused(), beneath);
    if (keys.opensTraining) Press(Key::Escape);
    RunFor(1);
    ASSERT_EQ(ui->Focused(), "startButton");
  }
  // Past its first moments, it takes the keys.
  comeUp();
  RunFor(0.4);
  Press(Key::Tab);
  Enter();
  EXPECT_EQ(answer, "no");
}

// The welcome opens by itself a moment after "Play now, sign up later", and like an alert that comes up by itself it
// takes no key of its first moments: a Return meant for the screen before it neither closes it unread nor, next,
// starts the training. Then it closes as usual.
TEST_F(FocusTest, TheWelcomePassesOverTheKeysOfItsFirstMoments) {
  TezGame::Instance().model.didShowLocalRemindersPopup = true;
  Launch(*this);
  Enter();
  while (ui->IsVisible("questionnaire")) Enter();
  TabTo("later");
  ui->Press(Key::Enter);
  struct Case {
    const char* what;
    std::function<void()> keys;
    // On the next start of a player who has never seen it.
    bool again = false;
  };
  for (const Case& keys : std::initializer_list<Case>{
           {"Return at once, and again",
            [&] {
              ui->Press(Key::Enter);
              RunFor(0.1);
              ui->Press(Key::Enter);
            }},
           {"Space within a fifth of a second",
            [&] {
              RunFor(0.2);
              ui->Press(Key::Space);
            },
            true},
       }) {
    SCOPED_TRACE(keys.what);
    if (keys.again) {
      TezGame::Instance().model.didShowWelcome = false;
      TezGame::Instance().Save();
      Relaunch();
      TezGame::Instance().model.didShowLocalRemindersPopup = true;
      Launch(*this);
    }
    ASSERT_TRUE(RunUntil([&] { return ui->IsVisible("welcomePanel"); }, 2));
    keys.keys();
    Step();
    ASSERT_TRUE(ui->IsVisible("welcomePanel"));
    EXPECT_EQ(ui->Focused(), "closeWelcome");
    RunFor(0.4);
    Enter();
    EXPECT_FALSE(ui->IsVisible("welcomePanel"));
    EXPECT_EQ(ui->Focused(), "startButton");
    EXPECT_FALSE(ui->IsVisible("trainingGoButton"));
  }
}

// A key let go of in another window is no longer down here, so the next alert takes its first press.
TEST_F(FocusTest, AKeyReleasedInAnotherWindowIsNotKeptAsDown) {
  ReachMenuByKeys();
  // Return opens today's training on its press, and is let go of elsewhere.
  ui->Hold(Key::Enter);
  Step();
  ASSERT_TRUE(ui->IsVisible("trainingGoButton"));
  ui->SwitchAway();
  Press(Key::Escape);
  RunFor(1);
  ASSERT_EQ(ui->Focused(), "startButton");
  std::string answer;
  Alerts::Instance().Show({.message = "Do you like it?", .positive = {"Yes", [&] { answer = "yes"; }}});
  RunFor(0.4);
  Press(Key::Enter);
  EXPECT_EQ(answer, "yes");
  EXPECT_FALSE(ui->IsVisible("alertPositive"));
}

TEST_F(FocusTest, TheMenuIsReadInOrderAndEveryScreenGivesTheFocusBackToWhatOpenedIt) {
  ReachMenuByKeys();
  // Return takes the training; Tab starts from the top.
  EXPECT_THAT(TabCycle(), ElementsAre("showNews", "showHelp", "showSettings", "startButton", "playColourWord",
                                      "mainTabButton", "gamesTabButton", "statisticsTabButton"));

  TabTo("showNews");
  Enter();
  EXPECT_EQ(ui->Focused(), "closeNews");
  Press(Key::Escape);
  EXPECT_EQ(ui->Focused(), "showNews");
  ReadPage("showHelp");

  TabTo("showSettings");
  Enter();
  // Settings has no main action: its first control.
  ExpectFocusOn("closeSettings");
  // Switched on, two modes explain themselves, and "Got it" goes back to the switch.
  for (const auto& [toggle, explanation] :
       {std::pair("settingsColorblindToggle", "closeColorblind"), {"settingsEducatorToggle", "closeEducator"}}) {
    TabTo(toggle);
    Press(Key::Space);
    RunFor(1);
    ExpectFocusOn(explanation);
    Enter();
    EXPECT_EQ(ui->Focused(), toggle);
  }
  ReadPage("showHelp");
  TabTo("showMoreInfo");
  Enter();
  ExpectFocusOn("closeMoreInfo");
  ReadPage("showPrivacyPolicy");
  ReadPage("showTermsOfService");
  TabTo("showCredits");
  Enter();
  EXPECT_NE(ui->Focused(), "");
  ExpectEveryStopToShowItsRing("credits");
  Press(Key::Escape);
  EXPECT_EQ(ui->Focused(), "showCredits");
  Press(Key::Escape);
  EXPECT_EQ(ui->Focused(), "showMoreInfo");
  Press(Key::Escape);
  EXPECT_EQ(ui->Focused(), "showSettings");
}

TEST_F(FocusTest, EveryCardAndGraphOfTheStatisticsIsReachedAndShown) {
  ReachMenuByKeys();
  TabTo("statisticsTabButton");
  Enter();
  TabTo("showQuotients");
  std::vector<std::string> cycle = TabCycle();
  ASSERT_GE(cycle.size(), 8U);
  EXPECT_THAT(std::vector(cycle.begin(), cycle.begin() + 8),
              ElementsAre("showScores", "overall", "Awareness", "Reflex", "Reasoning", "Patience", "Precision",
                          "Adaptability"));
  // Home and End go to the first and the last card, the arrows from card to card.
  TabTo("Reflex");
  Press(Key::End);
  EXPECT_EQ(ui->Focused(), "Adaptability");
  Press(Key::Up);
  EXPECT_EQ(ui->Focused(), "Precision");
  Press(Key::Home);
  EXPECT_EQ(ui->Focused(), "overall");
  EXPECT_EQ(ui->FocusRingProblem(), "");
  // A page down, and the focus on a card that the page shows.
  Press(Key::PageDown);
  EXPECT_NE(ui->Focused(), "overall");
  EXPECT_EQ(ui->FocusRingProblem(), "");
  Press(Key::PageUp);
  EXPECT_EQ(ui->FocusRingProblem(), "");

  TabTo("showScores");
  Enter();
  Press(Key::Tab);
  const int graphs = std::stoi(ui->Property("graphs", "count"));
  ASSERT_GT(graphs, 40);
  std::set<std::string> reached;
  while (ui->Focused() == "graph") {
    EXPECT_EQ(ui->FocusRingProblem(), "") << "graph " << reached.size() + 1;
    reached.insert(ui->FocusedProperty("y"));
    Press(Key::Tab);
  }
  EXPECT_EQ(int(reached.size()), graphs);
  EXPECT_EQ(ui->Focused(), "mainTabButton");
  TabTo("graph");
  Press(Key::End);
  const std::string last = ui->FocusedProperty("y");
  EXPECT_EQ(ui->FocusRingProblem(), "");
  Press(Key::PageUp);
  Press(Key::PageDown);
  EXPECT_EQ(ui->FocusedProperty("y"), last);
  Press(Key::Home);
  Press(Key::Down);
  Press(Key::Down);
  Press(Key::Up);
  EXPECT_EQ(ui->Focused(), "graph");
  EXPECT_EQ(ui->FocusRingProblem(), "");
}

// Back and forth through the Scores tab, in runs of every length, and whole sweeps both ways: each Tab goes to the next
// graph and each Shift+Tab to the one before, shown whole in the list, never to a row that the list has put aside as
// it scrolled, nor past one.
TEST_F(FocusTest, TabAndShiftTabGoFromGraphToGraphInViewWhicheverWayTheyGo) {
  ReachMenuByKeys();
  TabTo("statisticsTabButton");
  Enter();
  TabTo("showScores");
  Enter();
  const int graphs = std::stoi(ui->Property("graphs", "count"));
  ASSERT_GT(graphs, 40);
  // -1 for "showScores", before the first graph.
  int at = -1;
  int presses = 0;
  const auto press = [&](bool backwards) {
    Press(backwards ? Key::Backtab : Key::Tab);
    at += backwards ? -1 : 1;
    ++presses;
    if (at < 0) {
      ASSERT_EQ(ui->Focused(), "showScores") << "press " << presses;
      return;
    }
    ASSERT_EQ(ui->Focused(), "graph") << "press " << presses;
    ASSERT_EQ(ui->FocusedRow(), at) << "press " << presses << (backwards ? ", Shift+Tab" : ", Tab");
    ASSERT_EQ(ui->FocusRingProblem(), "") << "press " << presses;
  };
  std::minstd_rand lengths(44);
  for (int round = 0; round < 3; ++round) {
    while (at < graphs - 1) ASSERT_NO_FATAL_FAILURE(press(false));
    while (at > -1) ASSERT_NO_FATAL_FAILURE(press(true));
    // Down by runs, with shorter runs back up between them, and then up the same way.
    const auto canGo = [&](bool backwards) { return backwards ? at > -1 : at < graphs - 1; };
    for (const bool up : {false, true}) {
      while (up ? at > 0 : at < graphs - 2) {
        const int run = 1 + int(lengths() % 9);
        for (int step = 0; step < run && canGo(up); ++step) ASSERT_NO_FATAL_FAILURE(press(up));
        const int back = int(lengths() % std::max(1, run - 1));
        for (int step = 0; step < back && canGo(!up); ++step) ASSERT_NO_FATAL_FAILURE(press(!up));
      }
    }
  }
  EXPECT_GT(presses, 600);

  // Into the list from beyond either end, wherever it lies scrolled: Shift+Tab from the tab bar reaches the last graph
  // with the list at its top, and Tab from "showScores" the first with the list at its end.
  while (at > -1) ASSERT_NO_FATAL_FAILURE(press(true));
  const std::vector<std::string> around = {"showQuotients", "statisticsTabButton", "gamesTabButton", "mainTabButton"};
  for (const std::string& stop : around) {
    Press(Key::Backtab);
    ASSERT_EQ(ui->Focused(), stop);
  }
  at = graphs;
  ASSERT_NO_FATAL_FAILURE(press(true));
  for (auto stop = around.rbegin(); stop != around.rend(); ++stop) {
    Press(Key::Tab);
    ASSERT_EQ(ui->Focused(), *stop);
  }
  at = -2;
  ASSERT_NO_FATAL_FAILURE(press(false));
  ASSERT_NO_FATAL_FAILURE(press(false));
  ASSERT_NO_FATAL_FAILURE(press(false));
}

// Where the games list has a game that asks every question by buttons, below the fold.
int ButtonGameBelowTheFold() {
  const std::vector<TezGameType> list = TezUserInfo::Instance().GetGameList();
  constexpr int kButtonGames[] = {1, 10, 13, 17, 28, 34};
  for (int index = int(list.size()) - 1; index > 5; --index) {
    if (std::ranges::count(kButtonGames, int(list[index]))) return index;
  }
  ADD_FAILURE() << "No game with buttons lies below the fold";
  return 0;
}

TEST_F(FocusTest, AGameIsPlayedByButtonsFromItsCardToTheResultsAndTheFocusComesBackToTheCard) {
  ReachMenuByKeys();
  // The rating prompt comes after this game.
  TezGame::Instance().model.ratingGamesPlayed = 2;
  TabTo("gamesTabButton");
  Enter();
  // Tab walks the whole list, every card and heart coming into view as it gets the focus.
  TabTo("gameListItem");
  int cards = 0;
  for (; ui->Focused() == "gameListItem" || ui->Focused() == "toggleFavorite"; Press(Key::Tab)) {
    ASSERT_EQ(ui->FocusRingProblem(), "") << "card " << cards;
    cards += ui->Focused() == "gameListItem";
  }
  EXPECT_EQ(cards, int(TezUserInfo::Instance().GetGameList().size()));
  EXPECT_EQ(ui->Focused(), "mainTabButton");

  const int index = ButtonGameBelowTheFold();
  TabTo("gameListItem");
  Press(Key::End);
  Press(Key::Home);
  Press(Key::Up);
  const std::string first = ui->FocusedProperty("text");
  for (int step = 0; step < index; ++step) Press(Key::Down);
  const std::string name = ui->FocusedProperty("text");
  EXPECT_NE(name, first);
  EXPECT_EQ(ui->FocusRingProblem(), "");
  Enter();
  ASSERT_EQ(ui->Focused(), "startGame");
  Enter();
  while (ui->IsVisible("tutorialPanel")) Enter();
  ASSERT_TRUE(RunUntil([] { return GameManager::Instance()->IsWaitingForInput(); }));
  // The first answer at once, and again after a pause.
  EXPECT_EQ(ui->Focused(), "answer0");
  Press(Key::Escape);
  ASSERT_EQ(ui->Focused(), "resume");
  Enter();
  EXPECT_EQ(ui->Focused(), "answer0");
  for (int answer = 0; answer < 200 && !ui->IsVisible("resultsPanel"); ++answer) {
    ASSERT_TRUE(
        RunUntil([&] { return GameManager::Instance()->IsWaitingForInput() || ui->IsVisible("resultsPanel"); }));
    if (ui->IsVisible("resultsPanel")) break;
    ASSERT_EQ(ui->FocusRingProblem(), "");
    ui->Press(answer % 2 ? Key::Enter : Key::Space);
    Step();
  }
  ASSERT_TRUE(ui->IsVisible("resultsPanel"));
  RunFor(1);
  // The rating prompt, over the results.
  ASSERT_TRUE(ui->IsVisible("alertPositive"));
  EXPECT_EQ(ui->Focused(), "alertPositive");
  Press(Key::Escape);
  ExpectFocusOn("continueSingle");
  Enter();
  RunFor(1);
  EXPECT_EQ(ui->Focused(), "gameListItem");
  EXPECT_EQ(ui->FocusedProperty("text"), name);
  EXPECT_EQ(ui->FocusRingProblem(), "");
}

// Tab and the arrows go from answer to answer in reading order, and then Tab to Pause; yet wherever the ring went,
// every question, and the next game's first, opens on the first answer.
TEST_F(FocusTest, EveryQuestionOpensOnTheFirstAnswerHoweverTheRingWentBefore) {
  ReachMenuByKeys();
  TabTo("gamesTabButton");
  Enter();
  TabTo("gameListItem");
  Press(Key::Home);
  for (int step = 0; step < ButtonGameBelowTheFold(); ++step) Press(Key::Down);
  for (int game = 0; game < 2; ++game) {
    SCOPED_TRACE(game ? "the second game" : "the first game");
    Enter();
    ASSERT_EQ(ui->Focused(), "startGame");
    Enter();
    while (ui->IsVisible("tutorialPanel")) Enter();
    for (int question = 0; question < 200 && !ui->IsVisible("resultsPanel"); ++question) {
      ASSERT_TRUE(
          RunUntil([&] { return GameManager::Instance()->IsWaitingForInput() || ui->IsVisible("resultsPanel"); }));
      if (ui->IsVisible("resultsPanel")) break;
      ASSERT_EQ(ui->Focused(), "answer0") << "question " << question + 1;
      const int answers = std::stoi(ui->Property("answers", "count"));
      if (question == 0) {
        std::vector<std::string> expected;
        for (int answer = 1; answer < answers; ++answer) expected.push_back("answer" + std::to_string(answer));
        expected.push_back("pause");
        std::vector<std::string> reached;
        for (int stop = 0; stop < answers; ++stop) {
          Press(Key::Tab);
          reached.push_back(ui->Focused());
        }
        EXPECT_EQ(reached, expected);
        Press(Key::Tab);
        EXPECT_EQ(ui->Focused(), "answer0");
        Press(Key::Right);
        EXPECT_EQ(ui->Focused(), "answer1");
        Press(Key::Left);
        EXPECT_EQ(ui->Focused(), "answer0");
        // The ring left on Pause as the game goes on.
        Press(Key::Backtab);
        ASSERT_EQ(ui->Focused(), "pause");
        Press(Key::Tab);
      }
      ui->Press(Key::Enter);
      Step();
    }
    ASSERT_TRUE(ui->IsVisible("resultsPanel"));
    RunFor(1);
    Press(Key::Backtab);
    Press(Key::Tab);
    ASSERT_EQ(ui->Focused(), "continueSingle");
    Enter();
    RunFor(1);
    ASSERT_EQ(ui->Focused(), "gameListItem");
  }
}

// Wherever the player pressed a form's button from, once they have read what its check found wrong, the cursor is in
// the field at fault: on the forms of the first run and on those of the menu's account screens.
TEST_F(FocusTest, AFormsCheckPutsTheCursorInTheFieldAtFault) {
  ReachSignUpByKeys();
  Enter();
  ASSERT_EQ(ui->Focused(), "name");
  ExpectRefusals("registerPanel", {{"", kEmail, "secret", "name"},
                                   {"Ada", kEmail, "", "password"},
                                   {"Ada", "", "secret", "email"},
                                   {"Ada", "nonsense", "secret", "email"}});
  Press(Key::Escape);
  TabTo("logIn");
  Enter();
  ExpectRefusals("loginPanel",
                 {{"", "", "secret", "email"}, {"", kEmail, "", "password"}, {"", "nonsense", "secret", "email"}});
  TabTo("forgot");
  Enter();
  ExpectRefusals("passwordResetPanel", {{"", "", "", "email"}, {"", "nonsense", "", "email"}});
  Press(Key::Escape);
  Press(Key::Escape);

  TabTo("later");
  Enter();
  Settle();
  RunFor(1);
  ASSERT_EQ(ui->Focused(), "closeWelcome");
  Enter();
  TabTo("showSettings");
  Enter();
  TabTo("settingsSignUpButton");
  Enter();
  ExpectRefusals("registerPanel", {{"", kEmail, "secret", "name"},
                                   {"Bob", "", "", "email"},
                                   {"Bob", "nonsense", "", "password"},
                                   {"Bob", "nonsense", "secret", "email"}});
  Press(Key::Escape);
  TabTo("settingsLogInButton");
  Enter();
  // The warning that the progress will be overwritten comes first.
  ExpectRefusals("loginPanel", {{"", "", "secret", "email"}, {"", kEmail, "", "password"}}, [this] {
    ASSERT_EQ(ui->Focused(), "alertNegative");
    Press(Key::Backtab);
    ASSERT_EQ(ui->Focused(), "alertPositive");
    Enter();
  });
}

// Back from a form of the first run, the focus is on the button that opened it, and Tab goes on from there.
TEST_F(FocusTest, BackFromAFormTheFocusIsOnTheButtonThatOpenedIt) {
  ReachSignUpByKeys();
  Enter();
  ASSERT_EQ(ui->Focused(), "name");
  Press(Key::Escape);
  EXPECT_EQ(ui->Focused(), "email");
  Press(Key::Tab);
  EXPECT_EQ(ui->Focused(), "later");
  Press(Key::Backtab);
  EXPECT_EQ(ui->Focused(), "email");

  TabTo("logIn");
  Enter();
  ASSERT_EQ(ui->Focused(), "email");
  TabTo("forgot");
  Enter();
  ASSERT_TRUE(ui->IsVisible("passwordResetPanel"));
  Press(Key::Escape);
  ASSERT_TRUE(ui->IsVisible("loginPanel"));
  EXPECT_EQ(ui->Focused(), "forgot");
  EXPECT_EQ(ui->FocusRingProblem(), "");
  Press(Key::Escape);
  EXPECT_EQ(ui->Focused(), "logIn");
}

// The colour-word puzzle opens on its first control, after its help the first time and at once after that.
TEST_F(FocusTest, TheColourWordPuzzleOpensOnItsFirstControl) {
  ReachMenuByKeys();
  for (int open = 0; open < 2; ++open) {
    SCOPED_TRACE(open ? "again" : "the first time");
    TabTo("playColourWord");
    Enter();
    while (ui->IsVisible("colourWordHelp")) Enter();
    RunFor(1);
    ASSERT_TRUE(ui->IsVisible("colourWordPanel"));
    EXPECT_EQ(ui->Focused(), "closeColourWord");
    EXPECT_EQ(ui->FocusRingProblem(), "");
    EXPECT_THAT(TabCycle(), ElementsAre("showColourWordHelp", "resetPuzzle", "closeColourWord"));
    Press(Key::Escape);
    RunFor(1);
    EXPECT_FALSE(ui->IsVisible("colourWordPanel"));
    EXPECT_EQ(ui->Focused(), "playColourWord");
  }
}

TEST_F(FocusTest, TheQuitDialogOfTheBareMenuAnswersEscapeAndReturnAsItsButtonsSay) {
  ReachMenuByKeys();
  TabTo("playColourWord");
  Press(Key::Escape);
  ASSERT_TRUE(ui->IsVisible("alertNegative"));
  EXPECT_EQ(ui->Focused(), "alertPositive");
  // Escape keeps playing, and the focus is where it was.
  Press(Key::Escape);
  EXPECT_FALSE(ui->IsVisible("alertPositive"));
  EXPECT_EQ(ui->Focused(), "playColourWord");
  EXPECT_FALSE(Application::Instance().IsQuitRequested());
  Press(Key::Escape);
  Enter();
  EXPECT_TRUE(Application::Instance().IsQuitRequested());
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
