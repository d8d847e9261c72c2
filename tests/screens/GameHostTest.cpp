/*
 * Drives the game host through its real screens: it loads a game, clicks named controls, runs
 * simulated time, then reads back panels, models and engine state. The fixture's helpers build on
 * each other, from Load to Start to Answer, and Load has to come first unless training opens the
 * start panel. The game manager, training data and user models are singletons that the tests write
 * to directly to set up a situation. Much of the checking depends on time, so the seconds run
 * between two checks are part of what is tested.
 */
#include <gmock/gmock.h>

#include "catalogue/TezEvent.h"
#include "catalogue/TezGameData.h"
#include "data/database/DBScore.h"
#include "data/models/TezGame.h"
#include "data/models/TezOnboardingController.h"
#include "data/models/TezUserInfo.h"
#include "data/training/TrainingDataManager.h"
#include "framework/GameManager.h"
#include "platform/device/Localisation.h"
#include "platform/scene/Touch.h"
#include "shell/TezRootController.h"
#include "support/AnalyticsEvents.h"
#include "support/RealScreen.h"
#include "support/UiTest.h"

namespace tez {
namespace {

using enum TezGameType;
using testing::Contains;
using testing::IsEmpty;

struct GameHostTest : UiTest {
  GameHostTest() {
    TezGame::Instance().model.didShowWelcome = true;
    TezGame::Instance().model.didShowLocalRemindersPopup = true;
    Open("TezRoot");
    training.ResetTraining();
  }

  void Load(TezGameType gameType) {
    SendEvent(TezEvent::PLAY_GAME, gameType);
    RunFor(1);
  }

  // Back is pressed until the tutorial panel is gone. When no tutorial is shown the loop does
  // nothing, so the same call serves first and later starts.
  void Start() {
    Click("startGame");
    while (ui->IsVisible("tutorialPanel")) PressBack();
    AwaitInput();
  }

  void AwaitInput() {
    // ASSERT_TRUE needs a void function and, on failure, returns from this helper only; the
    // calling test carries on.
    ASSERT_TRUE(RunUntil([&] { return game.IsWaitingForInput(); }));
  }

  // The template game, whose first button is always right.
  void Play(int rightAnswers) {
    Start();
    Answer(rightAnswers);
  }

  // Answers ten questions, the right ones first. With 3, questions 0 to 2 get answer0 and
  // questions 3 to 9 get answer3, for a score of 3. Waiting before each click keeps it from
  // landing while the previous answer is still being shown.
  void Answer(int rightAnswers) {
    for (int question = 0; question < 10; ++question) {
      AwaitInput();
      Click(question < rightAnswers ? "answer0" : "answer3");
    }
    ASSERT_TRUE(RunUntil([&] { return ui->IsVisible("resultsPanel"); }));
  }

  // Default initialisers run before the constructor body, so the body can already use training
  // although it is declared down here.
  GameManager& game = *GameManager::Instance();
  TrainingDataManager& training = *TrainingDataManager::Instance();
};

TEST_F(GameHostTest, ANewGameShowsItsTutorialAndAKnownOneCountsDownAtOnce) {
  Load(Game001);
  EXPECT_EQ(ui->Text("startPanel/highScore"), "N/A");
  EXPECT_FALSE(ui->IsVisible("changeGame"));
  Shot("host-start");
  Click("startGame");
  Shot("host-tutorial");
  while (ui->IsVisible("tutorialNext")) Click("tutorialNext");
  EXPECT_TRUE(ui->IsVisible("tutorialStart"));
  Click("closeTutorial");

  // The stored score turns the "N/A" seen above into "70", read on the next load.
  DBScore{Game001, 1, 70}.Insert();
  TezOnboardingController::Instance()->model.state = TezOnboardingState::Game3Complete;
  Load(Game001);
  EXPECT_EQ(ui->Text("startPanel/highScore"), "70");
  Click("showTutorial");
  while (ui->IsVisible("tutorialNext")) PressBack();
  // Opened from the start panel, the tutorial ends in tutorialDone, not in the tutorialStart seen
  // when it opens by itself.
  Click("tutorialDone");

  // As an earlier game's end leaves it.
  Touch::Instance().enabled = false;
  Click("startGame");
  RunFor(0.15);
  // The checks fall at about 0.15, 0.9, 1.65 and 2.4 s, one before the first number and one within
  // each number. Back is pressed after each check, and the following checks show that it neither
  // stops nor skips the countdown.
  for (const char* number : {"", "3", "2", "1"}) {
    if (*number) RunFor(0.75);
    EXPECT_EQ(ui->Text("countdownNumber"), number);
    EXPECT_FALSE(game.IsGameActive());
    EXPECT_FALSE(Touch::Instance().enabled);
    Shot(std::string("host-countdown") + number);
    PressBack();
  }
  // The game starts at 3 s, and touch comes back 0.05 s later.
  ASSERT_TRUE(RunUntil([&] { return game.IsGameActive(); }, 0.75));
  // Two steps of 0.03 s bracket the delay: touch is still off at 0.03 s and on at 0.06 s.
  RunFor(0.03);
  EXPECT_FALSE(Touch::Instance().enabled);
  RunFor(0.03);
  EXPECT_TRUE(Touch::Instance().enabled);
}

TEST_F(GameHostTest, GoingToTheBackgroundPausesEvenAGameThatIsStillCountingDown) {
  Load(Template);
  Click("startGame");
  engine->SetBackground(true);
  // Four seconds is longer than the whole countdown, so a countdown that ignored the background
  // would have run out by now.
  RunFor(4);
  engine->SetBackground(false);
  EXPECT_TRUE(game.IsGamePaused());
  EXPECT_TRUE(game.didBackground);
  Shot("host-pause");

  Click("resume");
  EXPECT_FALSE(Touch::Instance().enabled);
  RunFor(0.1);
  EXPECT_TRUE(Touch::Instance().enabled);
  // No time is run after this call, so the pause panel has to appear at once.
  engine->SetBackground(true);
  EXPECT_TRUE(ui->IsVisible("pausePanel"));
}

TEST_F(GameHostTest, RestartAndQuitLeaveNothingOfTheGameBehind) {
  Load(Template);
  Start();
  Click("answer0");
  AwaitInput();
  EXPECT_EQ(ui->Text("gameDisplay/score"), "1");
  EXPECT_EQ(ui->Property("questionDot0", "opacity"), "1");
  Click("answer1");
  // Short enough to catch the wrong mark and the camera while it is moved off centre. Restarting
  // from here shows that the camera offset is cleared too.
  RunFor(0.3);
  Shot("host-wrong");
  EXPECT_TRUE(ui->IsVisible("wrong"));
  EXPECT_NE(engine->cameraPosition.x, 0);

  PressBack();
  Click("restart");
  Start();
  EXPECT_EQ(ui->Text("gameDisplay/score"), "0");
  EXPECT_EQ(ui->Property("questionDot1", "opacity"), "0");
  EXPECT_EQ(engine->cameraPosition.x, 0);

  Click("pause");
  Click("quit");
  RunFor(2);
  EXPECT_EQ(game.GameSM(), nullptr);
  // A game that is quit midway must not count as played.
  EXPECT_FALSE(DBScore::HasBeenPlayed(Template));
  EXPECT_TRUE(ui->IsVisible("mainRoot"));
  EXPECT_FALSE(engine->IsBusy());
}

TEST_F(GameHostTest, ResultsRevealANewBestAndANewLevelAfterASecond) {
  Load(Template);
  Play(3);
  EXPECT_EQ(ui->Text("currentScore"), "3");
  EXPECT_EQ(ui->Text("resultsPanel/highScore"), "0");
  EXPECT_EQ(ui->Text("resultsPanel/level"), "1");
  // Until now the panel shows the values from before the game, best 0 and level 1; the wait passes
  // the moment when they change to 3 and 4.
  RunFor(1.6);
  EXPECT_EQ(ui->Text("resultsPanel/highScore"), "3");
  EXPECT_EQ(ui->Text("resultsPanel/level"), "4");
  Shot("host-results");
  EXPECT_EQ(TezUserInfo::Instance().model.totalIndividualGamesPlayed, 1);
  EXPECT_THAT(AnalyticsEvents(), Contains(R"(game_complete {"gametype":"Template","istraining":false})"));
  Click("continueSingle");

  TezGame::Instance().model.educatorMode = true;
  Load(Template);
  Click("increaseDifficulty");
  EXPECT_EQ(ui->Text("startPanel/level"), "5");
  Play(2);
  // Two right answers do not beat the earlier 3, so the best score stays.
  EXPECT_EQ(ui->Text("resultsPanel/highScore"), "3");
  RunFor(1.6);
  EXPECT_EQ(ui->Text("resultsPanel/level"), "5");
  EXPECT_THAT(ui->UnboundControls(), IsEmpty());
}

TEST_F(GameHostTest, TrainingLeadsFromGameToGameAndTheSixthCannotBeClosed) {
  Localisation::SetLanguage("fr");
  // With Template in every slot, Play's button choices hold for whichever game training moves on
  // to.
  for (TezTodaysGame& entry : training.model.todaysGames) entry.gameType = Template;
  training.model.state = TezTrainingState::Game5;
  engine->Scene().Get<TezRootController>()->Action_TrainingNext();
  Play(1);
  EXPECT_EQ(ui->Count("gamePlayed"), 5);
  EXPECT_TRUE(ui->IsVisible("closeResults"));
  RunFor(2);
  Shot("host-results-training");

  Click("continueTraining");
  Play(0);
  EXPECT_EQ(ui->Count("gamePlayed"), 6);
  EXPECT_FALSE(ui->IsVisible("closeResults"));
  EXPECT_EQ(training.model.state, TezTrainingState::Done);
  // Two, although six are marked as played: training was set straight to the fifth game, and only
  // two were played through here.
  EXPECT_EQ(TezUserInfo::Instance().model.totalTrainingGamesPlayed, 2);

  // After training is done, a single game must get its close button back.
  PressBack();
  Load(Template);
  Play(0);
  EXPECT_TRUE(ui->IsVisible("closeResults"));
}

TEST_F(GameHostTest, TheStartPanelSwapsTodaysGameAndUnloadsItWhenClosed) {
  Localisation::SetLanguage("fr");
  TezGame::Instance().model.educatorMode = true;
  training.model.TodaysGame()->gameType = Game002;
  engine->Scene().Get<TezRootController>()->Action_TrainingNext();
  RunFor(1);
  Shot("host-start-training");
  Click("changeGame");
  // Read after the click, because the swap is written to today's entry in the training model.
  const TezGameType swapped = training.model.TodaysGame()->gameType;
  EXPECT_NE(swapped, Game002);
  EXPECT_EQ(ui->Text("startPanel/gameName"), TezGameDataConst::Get(swapped).name);
  PressBack();
  EXPECT_EQ(game.GameSM(), nullptr);

  // A game without a template cannot be started.
  Load(Prototype013);
  Click("startGame");
  EXPECT_TRUE(ui->IsVisible("startPanel"));
}

TEST_F(GameHostTest, YesterdaysGameNeverCountsForTodaysTraining) {
  const auto offerThirdGame = [&] {
    training.model.state = TezTrainingState::Game3;
    training.model.TodaysGame()->gameType = Template;
    engine->Scene().Get<TezRootController>()->Action_TrainingNext();
  };
  const auto passMidnight = [&] {
    engine->clock.SetUtc(UtcNow() + std::chrono::days(1));
    Step(2);
    ASSERT_EQ(training.model.state, TezTrainingState::Game1);
  };
  // Reads today's game at the time of the call, so after midnight it expects the new day's game,
  // not the Template set by offerThirdGame.
  const auto expectTodaysGame = [&] {
    EXPECT_EQ(ui->Text("startPanel/gameName"), TezGameDataConst::Get(training.model.TodaysGame()->gameType).name);
    EXPECT_EQ(game.GameType(), training.model.TodaysGame()->gameType);
  };

  // Midnight passes at three moments: with the start panel open, during play before a restart, and
  // just after starting a game that is then finished.
  offerThirdGame();
  passMidnight();
  expectTodaysGame();

  offerThirdGame();
  Start();
  passMidnight();
  PressBack();
  Click("restart");
  expectTodaysGame();

  offerThirdGame();
  Click("startGame");
  passMidnight();
  // Even ten right answers must leave the new day's first game unscored and training at Game1.
  Answer(10);
  EXPECT_FALSE(ui->IsVisible("todaysTraining"));
  EXPECT_EQ(training.model.state, TezTrainingState::Game1);
  EXPECT_FALSE(training.model.TodaysGame()->score);
}

TEST_F(GameHostTest, InstructionAndAnswersKeepOffThePlayAreaInAnyWindow) {
  TezGame::Instance().model.showColorblind = true;
  const TezGamePieceModel red = LetteredLook(TezShapeType::Heart, TezColorType::Red);
  const std::string words =
      "Touchez toutes les formes qui ont la même couleur que celle-ci, de la plus petite à la plus grande";
  // Each number is how many answer buttons must show: two captions give 2, three pieces without
  // captions give 3, and five captions give 0.
  const std::pair<TezQuestionData, int> cases[] = {
      {{words, true, {}, {}, TezGamePieceModel{TezShapeType::Star}}, 0},
      {{"Combien ?", false, {"À gauche", "À droite"}, {red, red, red}, red}, 2},
      {{words, false, {}, {red, red, red}}, 3},
      {{words, false, {"12", "Identiques", "Tout à fait différentes", "7"}, {}, red}, 4},
      {{words, false, {"1", "2", "3", "4", "5"}}, 0},
  };
  for (const TezGameType gameType : {Game001, Game007}) {
    Load(gameType);
    Start();
    RunFor(0.4);
    const Bounds area = TezGameDataConst::Get(gameType).gridSystem.gameBounds;
    for (const auto& [width, height] : {std::pair(1300, 700), {400, 1000}, {540, 960}}) {
      ui->Resize(width, height);
      for (const auto& [question, buttons] : cases) {
        // Replaces the question in the running game, so each layout can be checked without
        // answering.
        SendEvent(TezEvent::GAME_UPDATE_INSTRUCTIONS, question);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(ui->IsVisible("answer" + std::to_string(i)), i < buttons);
        // Captions must all share the first one's size, however different their lengths.
        for (int i = 1; i < buttons; ++i) {
          EXPECT_EQ(ui->Property("answers/caption", "size", i), ui->Property("answers/caption", "size"));
        }
        if (!ui->IsVisible("instructionCard")) continue;
        const Bounds screen = ui->WorldBoundsOf("gameDisplay");
        // Both corners inside means the whole play area is inside.
        EXPECT_TRUE(screen.Contains(area.min) && screen.Contains(area.max));
        EXPECT_GE(screen.Size().y, 10);
        // World y grows upwards: the card's lower edge must be above the area's top, and the
        // answers' upper edge below its bottom.
        EXPECT_GT(ui->WorldBoundsOf("instructionCard").min.y, area.max.y);
        EXPECT_LT(ui->WorldBoundsOf("answers").max.y, area.min.y);
        Shot(fmt::format("host-{}-{}-{}", EnumName(gameType), width, buttons));
      }
    }
    PressBack();
    Click("quit");
  }
}

TEST(RealScreenTest, StartsAGameAndSavesItsPicture) {
  // Declared before the screen, so it is destroyed after it.
  Sandbox sandbox;
  RealScreen screen;
  screen.LoadGame(Game004);
  screen.SaveIntroduction(sandbox.scratch.path / "game");
  // The path given to SaveIntroduction is a prefix, completed with a suffix for each picture.
  EXPECT_TRUE(std::filesystem::exists(sandbox.scratch.path / "game-tutorial2.png"));
  screen.StartGame();
  EXPECT_EQ(GameManager::Instance()->GameSM()->QuestionNumber(), 0);
  screen.SavePng(sandbox.scratch.path / "shots" / "game.png");
  EXPECT_GT(std::filesystem::file_size(sandbox.scratch.path / "shots" / "game.png"), 1000);
}

}  // namespace
}  // namespace tez
