/*
 * Drives the developer scenes for whole games, layout, panels, thrown pieces and analytics. Most
 * tests open a scene by name and use its buttons, while the runner test spawns its components
 * directly. Results are read from the interface, the score database, the saved model and the log,
 * so a game's effects are checked beyond its own screen.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "catalogue/TezGridSystem.h"
#include "core/Json.h"
#include "data/analytics/TezAnalyticsGameModel.h"
#include "data/database/DBScore.h"
#include "data/models/TezGame.h"
#include "devtools/testing/TestComponents.h"
#include "framework/GameManager.h"
#include "platform/device/Audio.h"
#include "support/AnalyticsEvents.h"
#include "support/UiTest.h"

namespace tez {
namespace {

using namespace testing;

class TestScenes : public UiTest {
 protected:
  void Answer(const char* button) {
    // The assertion returns only from this helper: if input never opens, the click is left out and
    // the test carries on as failed.
    ASSERT_TRUE(RunUntil([] { return GameManager::Instance()->IsWaitingForInput(); }));
    Click(button);
  }
};

TEST_F(TestScenes, AGameRunsFromTheListToItsEndAndAgain) {
  // Set to the opposite of what the scene should save, so the check after the click shows that the
  // scene wrote the value itself.
  TezGame::Instance().model.showColorblind = true;
  Open("LoadExamples");
  ui->Scroll("scenes", 50);
  RunFor(0.5);
  Click("TestTemplate");
  Step();
  EXPECT_FALSE(TezGameModel::Load().showColorblind);

  std::vector<std::string> sounds;
  Audio::Instance().played.Connect(engine->Scene(), [&](std::string_view sound, float) { sounds.emplace_back(sound); });
  // A wrong answer. The click is heard at once and the verdict only within the next quarter of a
  // second, so the sounds are checked twice.
  Answer("answer1");
  EXPECT_THAT(sounds, ElementsAre("click"));
  RunFor(0.25);
  EXPECT_THAT(sounds, ElementsAre("click", "wrong"));

  // Question 1 was lost, so nine right answers bring the score to 9.
  for (int question = 2; question <= 10; ++question) Answer("answer0");
  EXPECT_EQ(ui->Text("score"), "9");
  EXPECT_EQ(ui->Text("difficulty"), "10");
  RunFor(1);
  EXPECT_TRUE(ui->IsVisible("gameOverPanel"));
  EXPECT_FALSE(ui->IsVisible("gameDisplay"));
  EXPECT_THAT(DBScore::GetScores(TezGameType::Template, 5), ElementsAre(9));
  Shot("test-game-over");

  Click("again");
  Answer("answer0");
  // A score of 1 and not 10 shows that the second game started from zero.
  EXPECT_EQ(ui->Text("score"), "1");
}

TEST_F(TestScenes, TheGamesNameLiesBetweenTheQuestionDotsAndThePlayArea) {
  for (const char* scene : {"TestPrototype003", "TestGame009"}) {
    Open(scene);
    RunFor(1);
    // Wide and tall windows are both tried, since the name must keep its place between dots and
    // stage at any of these shapes.
    for (const auto& [width, height] : {std::pair(540, 960), {1300, 700}, {400, 1000}, {700, 1400}}) {
      ui->Resize(width, height);
      RunFor(0.1);
      const Bounds name = ui->WorldBoundsOf("gameName");
      const Bounds dot = ui->WorldBoundsOf("questionDot0");
      // The world's y grows upwards.
      EXPECT_LT(name.max.y, dot.min.y) << scene << " at " << width << " x " << height;
      EXPECT_GT(name.min.y, ui->WorldBoundsOf("stage").max.y) << scene << " at " << width << " x " << height;
      Shot(fmt::format("test-display-{}-{}x{}", scene, width, height));
    }
  }
}

TEST_F(TestScenes, LeavingAPausedGameDoesNotFreezeTheNextScene) {
  Open("TestGame010Colorblind");
  EXPECT_TRUE(TezGameModel::Load().showColorblind);
  Click("pause");
  EXPECT_TRUE(GameManager::Instance()->IsGamePaused());
  EXPECT_THAT(ui->UnboundControls(), IsEmpty());
  // Back leaves while the game is still paused. The time scale belongs to the engine and outlives
  // the scene, so it has to be 1 again or the next scene would stand still.
  PressBack();
  EXPECT_EQ(engine->ActiveSceneName(), "LoadExamples");
  EXPECT_EQ(engine->clock.timeScale, 1);
}

TEST_F(TestScenes, PanelsSlideInAndOut) {
  // The flag tells whether the right panel is still visible once the main panel is back in place.
  for (const auto& [scene, rightPanelAtRest] : {std::pair("PanelTest1", false), {"PanelTest2", true}}) {
    SCOPED_TRACE(scene);
    Open(scene);
    Click("open");
    RunFor(0.1);
    Shot(std::string(scene) + "-sliding");
    RunFor(0.5);
    EXPECT_FALSE(ui->IsVisible("mainPanel"));
    EXPECT_EQ(ui->Property("rightPanel", "x"), "0");
    Click("close");
    RunFor(0.5);
    EXPECT_EQ(ui->Property("mainPanel", "x"), "0");
    EXPECT_EQ(ui->IsVisible("rightPanel"), rightPanelAtRest);
  }
}

TEST_F(TestScenes, ThrownPiecesStayInTheBoxAndTheStarEndsTheGame) {
  Open("TestComponents");
  const Pieces pieces = engine->Scene().FindAll<TezGamePiece>();
  const Vec2 start = pieces.front()->Position();
  // The pieces rest for at least the first 2.1 seconds, so the early check must find the first one
  // exactly where it started.
  RunFor(2.1);
  EXPECT_EQ(pieces.front()->Position(), start);
  RunFor(5);
  EXPECT_NE(pieces.front()->Position(), start);
  for (const TezGamePiece* piece : pieces) EXPECT_TRUE(kTezSquareGridSystem.gameBounds.Contains(piece->Position()));

  ui->ClickWorld({2, 2});
  EXPECT_FALSE(ui->IsVisible("gameOverPanel"));
  // The press at (2, 2) ends nothing; only one on the controller's own object brings up the panel.
  ui->ClickWorld(engine->Scene().FindAll<TezTempGameController>().front()->Object().position);
  EXPECT_TRUE(ui->IsVisible("gameOverPanel"));
}

TEST_F(TestScenes, ARunnerWaitsForItsDelayAndTurnsAtTheSide) {
  auto& runner = Spawn<TezGameRunner>();
  auto& undelayed = Spawn<TezGameRunner>();
  runner.speed = undelayed.speed = {10.f / 3, 0};
  runner.delay = 1;
  runner.StartRunning();
  undelayed.StartRunning();

  RunFor(0.9);
  EXPECT_EQ(runner.Position().x, 0);
  // At 2.5 seconds the delayed runner has run for 1.5, which is 5 units. It turns at 10/3 and
  // comes back 5/3, so it stands near 5/3 with a negative speed. The other runner, whose delay was
  // never set, is still at 0.
  RunFor(1.6);
  EXPECT_NEAR(runner.Position().x, 5.f / 3, 0.15);
  EXPECT_LT(runner.speed.x, 0);
  EXPECT_EQ(undelayed.Position().x, 0);

  runner.StopRunning();
  const Vec2 stoppedAt = runner.Position();
  RunFor(1);
  EXPECT_EQ(runner.Position(), stoppedAt);
}

TEST_F(TestScenes, TheAnalyticsTestLogsTenRecordsAndSendsNone) {
  Open("AnalyticsTest");
  int records = 0;
  for (const std::string& line : log.Lines()) {
    // Records are the lines with a brace. Parsing starts at the first one, which drops whatever
    // the log puts before it.
    if (line.find('{') == std::string::npos) continue;
    const auto game = DeserializeObject<TezAnalyticsGameModel>(line.substr(line.find('{'))).value();
    // Only a record of a live game with a high score of at least 20 counts, so a badly filled one
    // leaves the total below 10.
    records += IsLiveGameType(game.gameType) && game.highScore >= 20;
  }
  EXPECT_EQ(records, 10);
  EXPECT_THAT(AnalyticsEvents(), IsEmpty());
}

}  // namespace
}  // namespace tez
