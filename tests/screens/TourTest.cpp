/*
 * Walks through the screens once for each Visitor, a mix of language, window size and colour-blind
 * mode, and checks the texts and buttons at each stop. SetUp() applies the visitor before a test
 * opens anything; Peek() builds on Visit(), and Visit() on See(). A walk is one long chain of
 * clicks in which a step relies on the panel that the step before left open, so an added or
 * removed PressBack() shifts what follows.
 */
#include "MenuScreenTest.h"
#include "catalogue/TezEvent.h"
#include "data/account/TezUser.h"
#include "data/database/DBScore.h"
#include "platform/device/SiteSettings.h"
#include "shell/rating/RatingManager.h"
#include "support/FirstRun.h"

namespace tez {
namespace {

struct Visitor {
  const char* language;
  int width, height;
  bool isColorblind;
};

// GoogleTest prints a parameter with this function, so a failing run is reported by its language
// and not as raw bytes.
void PrintTo(const Visitor& visitor, std::ostream* out) { *out << visitor.language; }

// Visits every screen, with every optional button on it, and looks for texts that do not fit and buttons that do
// nothing.
class TourTest : public MenuScreenTest, public testing::WithParamInterface<Visitor> {
 protected:
  void SetUp() override {
    Localisation::SetLanguage(GetParam().language);
    ui->Resize(GetParam().width, GetParam().height);
    Settings().showColorblind = GetParam().isColorblind;
    SiteSettings& site = Global<SiteSettings>();
    site.marketPageUrl = site.moreAppsUrl = "https://example.org";
    site.supportAddress = "help@example.org";
    site.facebookAppId = "1";
  }

  void See(const std::string& name) {
    RunFor(1.2);
    Shot(fmt::format("tour/{}/{}", GetParam().language, name));
    EXPECT_THAT(ui->CrampedTexts(), testing::IsEmpty()) << name;
    EXPECT_THAT(ui->UnboundControls(), testing::IsEmpty()) << name;
  }

  void Visit(const std::string& button) {
    Click(button);
    See(button);
  }

  // Visits, and comes back.
  void Peek(const std::string& button) {
    Visit(button);
    PressBack();
  }
};

TEST_P(TourTest, Onboarding) {
  Launch(*this);
  See("onboarding");
  EXPECT_EQ(ui->Text("version"), "v3.6.0 b233");
  Peek("privacy");
  Visit("logIn");
  Peek("forgot");
  PressBack();
  Click("start");
  for (int page = 0; ui->IsVisible("questionnaire"); ++page) {
    // Page 0 is left unanswered. Later pages take question1, question2, question0 and so on in
    // turn.
    if (page > 0) Click("question" + std::to_string(page % 3));
    See("questionnaire" + std::to_string(page));
    Click("next");
  }
  See("signUp");
  Visit("terms");
  Click("pagePanel/close");
  Visit("email");
  Peek("submit");
  Click("logIn");
  EXPECT_TRUE(ui->IsVisible("loginPanel"));
}

TEST_P(TourTest, Menu) {
  AddTrainedDays({1, 2});
  // game * 7 % 5 is worked out from left to right and runs 0, 2, 4, 1, 3, so the scores cycle
  // through 900, 1500, 2100, 1200 and 1800.
  for (int game = 0; game < 12; ++game) DBScore{TezGameType::Game001, 20, 900 + game * 7 % 5 * 300}.Insert();
  ReachMainMenu(*this);
  See("welcome");
  PressBack();
  TezUser::Instance().model.username = "Charlotte";
  SkipGames(2);
  See("menu");
  Peek("showNews");
  Peek("showHelp");
  Visit("playColourWord");
  Visit("closeTutorial");
  Peek("resetPuzzle");
  PressBack();
  RunFor(0.5);
  Visit("statisticsTabButton");
  Visit("showScores");
  Visit("gamesTabButton");
  Click("toggleFavorite", 1);
  Visit("sort");
  Click("mainTabButton");

  Visit("showSettings");
  // For a colour-blind visitor the mode is on already, and switching it off opens no explanation.
  // This click turns it off, so that the Peek() below turns it on and has a panel to close.
  if (GetParam().isColorblind) Click("settingsColorblindToggle");
  Peek("settingsColorblindToggle");
  Peek("settingsEducatorToggle");
  Peek("settingsSignUpButton");
  Click("settingsLogInButton");
  Click("submit");
  See("overwriteWarning");
  // One press is for the warning, the next for the login panel under it.
  PressBack();
  PressBack();
  Visit("showMoreInfo");
  Visit("showCredits");
  RatingManager::Instance()->ShowRatingDialog();
  Peek("alertPositive");
  for (const char* button : {"closeCredits", "closeMoreInfo", "closeSettings"}) Click(button);
}

TEST_P(TourTest, Training) {
  Settings().educatorMode = true;
  OpenMenu();
  // Leaves one of the day's six games, so that finishing it ends the day and leads to the closing
  // screens.
  SkipGames(5);
  Training().model.TodaysGame()->gameType = TezGameType::Game029;
  Visit("startButton");
  Peek("showExplore");
  Visit("trainingGoButton");
  Visit("startGame");
  while (ui->IsVisible("tutorialPanel")) PressBack();
  See("countdown");
  RunFor(2);
  See("game");
  Visit("pause");
  Click("quit");

  // The game that was quit is not finished, so TodaysGame() still gives the day's last entry. It
  // becomes the template game because PlayTemplateGame() is what plays it to the end.
  Training().model.TodaysGame()->gameType = TezGameType::Template;
  Click("trainingGoButton");
  PlayTemplateGame();
  See("results");
  Peek("continueTraining");
  See("done");
  Peek("finishDay");
  Visit("mainTabButton");
  Click("startButton");
  See("todayDone");
  Visit("trainingDoneButton");
}

TEST_P(TourTest, TheIntroductionOfEveryGame) {
  OpenMenu();
  const auto expectRoom = [&] { EXPECT_THAT(ui->CrampedTexts(), testing::IsEmpty()); };
  Click("gamesTabButton");
  for (int screen = 0; screen < 12; ++screen) {
    expectRoom();
    ui->Scroll("gamesList", 7);
  }
  Click("mainTabButton");
  for (const TezGameType gameType : LiveGameTypes()) {
    SendEvent(TezEvent::PLAY_GAME, gameType);
    Click("showTutorial");
    // The check runs before the loop and again after each PressBack(), so the last page, which has
    // no tutorialNext, is covered too.
    for (expectRoom(); ui->IsVisible("tutorialNext"); expectRoom()) PressBack();
    Click("closeTutorial");
  }
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, TourTest,
                         testing::Values(Visitor{"en", 540, 960, false}, Visitor{"fr", 360, 640, true},
                                         Visitor{"pt-BR", 1280, 720, true}, Visitor{"es-MX", 1080, 1920, false},
                                         Visitor{"it", 400, 900, false}));

}  // namespace
}  // namespace tez
