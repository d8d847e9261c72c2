/*
 * Plays games from start to finish in the window and follows a new player's first day into the
 * next. Play() takes one game from its start panel to its results, and TrainToTheStars() repeats
 * that over the day's list. Play() stays on the results: the caller clicks continueTraining or
 * continueSingle, depending on how the game was begun.
 */
#include "MenuScreenTest.h"
#include "catalogue/TezEvent.h"
#include "platform/qt/Artwork.h"
#include "support/FirstRun.h"
#include "support/autoplay/SharpPlayer.h"

namespace tez {
namespace {

class WholeDayTest : public MenuScreenTest {
 protected:
  // From the start panel to the results, with the game's sharp player clicking in the window. Returns the score.
  int Play(TezGameType game) {
    Click("startGame");
    if (ui->IsVisible("tutorialPanel")) {
      while (ui->IsVisible("tutorialNext")) Click("tutorialNext");
      Click("tutorialStart");
    }
    GameManager& manager = *GameManager::Instance();
    EXPECT_TRUE(RunUntil([&] { return manager.IsGameActive(); }));

    auto& screen = Spawn<Screen>();
    // The player's taps and answers become clicks in the window, so a widget lying over a piece
    // costs it the mark. A game passes only with ten marks, all of them true.
    screen.tapAt = [this](Vec2 point) { ui->ClickWorld(point); };
    screen.pressButton = [this](int button) { ui->Click("answer" + std::to_string(button)); };
    SharpPlayer::Seat(game, screen);
    EXPECT_TRUE(RunUntil([&] { return !manager.GameSM(); }, 1200));
    EXPECT_EQ(screen.marks, std::vector<bool>(10, true)) << EnumName(game);

    // Read before Destroy(), which ends the life of the object that holds it.
    const int score = screen.score;
    screen.Object().Destroy();
    EXPECT_EQ(ui->Text("currentScore"), std::to_string(score));
    return score;
  }

  void TrainToTheStars() {
    Click("startButton");
    Click("trainingGoButton");
    int total = 0;
    // Loops over a copy, so that changes to the training model during play cannot disturb the
    // iteration.
    for (const TezTodaysGame& entry : std::vector(Training().model.todaysGames)) {
      total += Play(entry.gameType);
      Click("continueTraining");
    }
    EXPECT_TRUE(ui->IsVisible("Stars"));
    EXPECT_EQ(ui->Text("totalScore"), std::to_string(total));
  }
};

TEST_F(WholeDayTest, FromAFirstRunThroughSixGamesToTheNextDay) {
  ReachMainMenu(*this);
  RunFor(1);
  Click("closeWelcome");
  const std::vector<TezTodaysGame> firstDay = Training().model.todaysGames;
  TrainToTheStars();

  RunFor(1.1);
  Click("alertNegative");
  Click("finishDay");
  // Once the day is over, its pictures go before the next is drawn.
  Artwork& artwork = Artwork::Instance();
  // An image keeps its cacheKey while it is remembered, and one drawn anew gets another. The key
  // therefore shows when the picture is dropped: not at the first BeginPicture(), but at the one
  // after PressBack() has left the finished day.
  const auto remembered = [&] { return artwork.TextImage("6 / 6", {91, 32}, 0xff526171).cacheKey(); };
  const auto known = remembered();
  artwork.BeginPicture();
  EXPECT_EQ(remembered(), known);
  PressBack();
  artwork.BeginPicture();
  EXPECT_NE(remembered(), known);
  Click("statisticsTabButton");
  RunFor(2);
  const std::string quotient = ui->Text("overall/quotient");
  EXPECT_GT(std::stoi(quotient), 0);

  engine->clock.SetUtc(UtcNow() + std::chrono::days(1));
  Relaunch();
  Launch(*this);
  EXPECT_EQ(ui->Text("currentStreakText"), "1");
  EXPECT_EQ(ui->Text("gamesPlayed"), "0 / 6");
  // Compares only the game types, in their order. The same games in another order would also count
  // as a different day.
  EXPECT_FALSE(std::ranges::equal(Training().model.todaysGames, firstDay, {}, &TezTodaysGame::gameType,
                                  &TezTodaysGame::gameType));
  for (const TezTodaysGame& entry : firstDay) EXPECT_GT(Training().GetDifficulty(entry.gameType), 1);
  Click("statisticsTabButton");
  RunFor(2);
  EXPECT_EQ(ui->Text("overall/quotient"), quotient);
}

// The autoplayer needs no window, so it cannot tell whether a widget covers a piece.
TEST_F(WholeDayTest, EveryGameCanBeWonByClicksInTheWindow) {
  Settings().didShowRatingPopup = true;
  OpenMenu();
  const std::vector<TezGameType> games = LiveGameTypes();
  // The sanitizers are too slow for all of them.
  for (std::size_t i = 0; i < games.size(); i += kIsDebugBuild ? 12 : 1) {
    Training().SetDifficulty(games[i], 50);
    SendEvent(TezEvent::PLAY_GAME, games[i]);
    Play(games[i]);
    Click("continueSingle");
  }
}

}  // namespace
}  // namespace tez
