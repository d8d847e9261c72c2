/*
 * Drives the daily training with a clock the tests set: six games are picked, scored and finished,
 * then renewed at local midnight or replaced by a day from the cloud. Training() is the live
 * manager and Stored() loads the saved copy, so checks on Stored() also prove that a change was
 * saved. GoTo sets the clock and runs a frame, which lets the manager notice a new day. Screen
 * records the events that the interface would get.
 */
#include <gmock/gmock.h>

#include <set>

#include "catalogue/TezEvent.h"
#include "catalogue/TezGameData.h"
#include "data/database/DBTraining.h"
#include "data/models/TezGame.h"
#include "data/models/TezUserInfo.h"
#include "data/training/RecalculateLevels.h"
#include "data/training/TrainingDataManager.h"
#include "platform/ui/Alert.h"
#include "support/AnalyticsEvents.h"
#include "support/Sandbox.h"

namespace tez {
namespace {

using namespace std::chrono;
using enum TezGameType;
using enum TezTrainingState;
using testing::ElementsAre;

struct Screen : Component {
  void Awake() override {
    Listen(TezEvent::UI_UPDATED, [this] { ++updates; });
    Listen<bool>(TezEvent::UI_CURRENTGAMECHANGED, [this](bool isGameStart) { swaps.push_back(isGameStart); });
  }
  int updates = 0;
  std::vector<bool> swaps;
};

struct TrainingTest : testing::Test, Sandbox {
  TrainingTest() { Calendar::SetTimeZone("Europe/Paris"); }

  static TrainingDataManager& Training() { return *TrainingDataManager::Instance(); }
  static TezTrainingDataModel Stored() { return TezTrainingDataModel::Load(); }
  void GoTo(UtcTime time) {
    engine->clock.SetUtc(time);
    engine->RunFrame();
  }

  Screen& screen = Spawn<Screen>();
};

TEST_F(TrainingTest, ADayIsSixDifferentGamesOneForEachCategory) {
  std::set<TezGameType> everPicked;
  std::set<TezCategoryType> everFirst;
  for (int day = 0; day < 150; ++day) {
    // The forced reset starts a new day at once, though the loop never moves the clock. Picks
    // vary, and 150 of them are expected to show every live game, and every category in first
    // place.
    Training().ResetTraining(false, true);
    std::set<TezGameType> games;
    std::set<TezCategoryType> categories;
    for (const TezTodaysGame& entry : Training().model.todaysGames) {
      EXPECT_GT(TezGameDataConst::Get(entry.gameType).category.CategoryValue(entry.categoryType), 0);
      games.insert(entry.gameType);
      categories.insert(entry.categoryType);
    }
    ASSERT_TRUE(games.size() == 6 && categories.size() == 6);
    // merge moves entries out of games, so its size has to be checked before.
    everPicked.merge(games);
    everFirst.insert(Training().model.TodaysGame()->categoryType);
  }
  EXPECT_THAT(everPicked, testing::ElementsAreArray(LiveGameTypes()));
  EXPECT_EQ(everFirst.size(), 6);
}

TEST_F(TrainingTest, SixGamesCompleteTheDayOnce) {
  Training().ResetTraining();
  for (int game = 0; game < 6; ++game) {
    // The state equals the number of games finished so far.
    EXPECT_EQ(Stored().state, TezTrainingState{game});
    Training().SetTodaysScore({Training().model.TodaysGame()->gameType, 1, game, UtcNow()});
    Training().CalculateNextState();
  }
  // A call past the end must not count a second day or log training_complete again.
  Training().CalculateNextState();
  EXPECT_EQ(screen.updates, 7);

  Relaunch();
  Calendar::SetTimeZone("Europe/Paris");
  // On the same day a plain reset keeps the finished training, and the current game stays the last
  // one, whose score is 5.
  Training().ResetTraining();
  EXPECT_EQ(Training().model.state, Done);
  EXPECT_EQ(Training().model.TodaysGame()->score.value().score, 5);
  EXPECT_EQ(TezUserInfo::Instance().model.totalDaysTrained, 1);
  EXPECT_EQ(TezGame::Instance().model.ratingDaysTrained, 1);
  EXPECT_EQ(DBTraining::Data().size(), 1);
  EXPECT_THAT(AnalyticsEvents(), ElementsAre(R"(training_complete {"totaldays":1})"));
}

// As where the device takes in another device's training of a day that its own clock has not reached.
TEST_F(TrainingTest, ASecondTrainingFinishedOnTheSameDayIsNoSecondDay) {
  for (int training = 0; training < 2; ++training) {
    Training().ResetTraining(false, true);
    for (int game = 0; game < 6; ++game) Training().CalculateNextState();
    ASSERT_EQ(Training().model.state, Done);
  }
  EXPECT_EQ(TezUserInfo::Instance().model.totalDaysTrained, 1);
  EXPECT_EQ(DBTraining::Data().size(), 1);
}

TEST_F(TrainingTest, EveryLocalMidnightBringsNewGamesWithoutOutrankingTheCloud) {
  // Three nights around each change of the clocks, as UTC.
  const std::vector<UtcTime> seasons[] = {
      {sys_days(2025y / 3 / 29) + 23h, sys_days(2025y / 3 / 30) + 22h, sys_days(2025y / 3 / 31) + 22h},
      {sys_days(2025y / 10 / 25) + 22h, sys_days(2025y / 10 / 26) + 23h, sys_days(2025y / 10 / 27) + 23h},
  };
  Training().SetDifficulty(Game001, 9);
  Step();
  for (const auto& midnights : seasons) {
    GoTo(midnights.front() - 1h);
    for (const UtcTime midnight : midnights) {
      // Midnight itself still belongs to the old day; new games come one second later. In Paris 30
      // March lasts 23 hours and 26 October 25, so adding 24 hours would miss the mark.
      GoTo(midnight);
      EXPECT_FALSE(Training().ShouldInitializeToday());
      GoTo(midnight + 1s);
      EXPECT_EQ(Stored().generatedAt, midnight + 1s);
    }
  }
  // Renewal at midnight leaves updatedAt alone, so a day picked by the clock does not look newer
  // than a real change. The forced reset below does stamp it.
  EXPECT_EQ(Stored().updatedAt, kStart);
  EXPECT_EQ(Training().GetDifficulty(Game001), 9);

  Training().ResetTraining(false, true);
  EXPECT_EQ(Stored().updatedAt, UtcNow());
}

TEST_F(TrainingTest, ADayThatEndsInTheBackgroundIsRenewedOnReturn) {
  bool authenticated = true;
  Training().isAuthenticated = [&] { return authenticated; };
  Training().ResetTraining();
  Step();
  for (const bool stillAuthenticated : {true, false}) {
    const auto yesterday = Stored().generatedAt;
    engine->SetBackground(true);
    GoTo(UtcNow() + 24h);
    // The frame run by GoTo renews nothing in the background. SetBackground(false) then does it
    // without another frame, whether or not the user is still authenticated.
    EXPECT_EQ(Stored().generatedAt, yesterday);
    authenticated = stillAuthenticated;
    engine->SetBackground(false);
    EXPECT_EQ(Stored().generatedAt, UtcNow());
  }
  GoTo(UtcNow() + 24h);
  EXPECT_EQ(Stored().generatedAt, UtcNow());
}

TEST_F(TrainingTest, FiveMinuteDaysEndAtTheNextMark) {
  Training().useFiveMinuteDays = true;
  // A day picked at 12:03:20 ends at 12:05, and one picked at exactly 12:05 runs to 12:10. The
  // mark itself is still inside the day.
  for (const auto& [picked, lastsUntil] : {std::pair(200s, 5min), {300s, 10min}}) {
    // The second round starts at 12:05:00, still within the day of the first, which would be kept
    // if its date were not cleared.
    Training().model.generatedAt.reset();
    engine->clock.SetUtc(kStart + picked);
    Training().ResetTraining();
    engine->clock.SetUtc(kStart + lastsUntil);
    EXPECT_FALSE(Training().ShouldInitializeToday());
    engine->clock.Advance(1);
    EXPECT_TRUE(Training().ShouldInitializeToday());
  }
}

TEST_F(TrainingTest, OnlyYesterdaysTrainingGameIsLeftOutOfTheNewDay) {
  const struct {
    bool trainingGameRuns;
    bool abandoned;
    bool counts;
  } cases[] = {{true, false, false}, {true, true, true}, {false, false, true}};
  for (const auto& test : cases) {
    Training().isTrainingGameLoaded = [&] { return test.trainingGameRuns; };
    Training().ResetTraining(false, true);
    // A score from a training game that was loaded when the day changed belongs to yesterday and
    // leaves the new day at Game1. After OnGameLoaded the next score counts again, and the first
    // entry takes it whatever game was drawn there.
    if (test.abandoned) Training().OnGameLoaded();
    screen.updates = 0;
    Training().SetTodaysScore({Game001, 1, 10, UtcNow()});
    Training().CalculateNextState();
    EXPECT_EQ(Training().model.state, test.counts ? Game2 : Game1);
    EXPECT_EQ(Training().model.todaysGames[0].score.has_value(), test.counts);
    EXPECT_EQ(screen.updates, 1);
  }
}

TEST_F(TrainingTest, ASwapStaysInTheCategoryAndDoesNothingWhenDone) {
  Training().ResetTraining();
  // Moves on to the second game, which is why entry 1 is watched below.
  Training().CalculateNextState();
  for (int i = 0; i < 40; ++i) {
    const TezTodaysGame before = Training().model.todaysGames[1];
    Training().ChangeCurrentGame(true);
    const TezGameType after = Stored().todaysGames[1].gameType;
    EXPECT_NE(after, before.gameType);
    EXPECT_THAT(TezGameDataConst::GetGameTypes(before.categoryType), testing::Contains(after));
  }
  Training().model.state = Done;
  const std::string done = Training().model.ToString();
  Training().ChangeCurrentGame(false);
  EXPECT_EQ(Training().model.ToString(), done);
  // Forty entries and not 41: the swap asked for after Done sent no event.
  EXPECT_EQ(screen.swaps, std::vector(40, true));
}

TEST_F(TrainingTest, ADayFromTheCloudThatCannotBePlayedIsPickedAnew) {
  Training().SetDifficulty(Game003, 12);
  // A playable day has six entries, known games, categories from 0 to 5 and a state that is not
  // negative; each fault breaks one of these. The reset at the top of the loop first replaces the
  // day spoilt in the round before.
  const std::function<void(TezTrainingDataModel&)> faults[] = {
      [](auto& model) { model.todaysGames.pop_back(); },
      [](auto& model) { model.todaysGames[0].gameType = TezGameType{52}; },
      [](auto& model) { model.todaysGames[0].categoryType = TezCategoryType{6}; },
      [](auto& model) { model.state = TezTrainingState{-1}; },
  };
  for (const auto& spoil : faults) {
    Training().ResetTraining();
    TezTrainingDataModel incoming = Stored();
    spoil(incoming);
    Training().ResetModel(incoming);
    EXPECT_EQ(Training().model.TodaysGame(), nullptr);
    EXPECT_TRUE(Training().ShouldInitializeToday());
  }
  EXPECT_EQ(Training().GetDifficulty(Game003), 12);
}

TEST_F(TrainingTest, LevelsAreRebuiltOnceAndAgainWhenThePlayerAsks) {
  Training().SetDifficulty(Game002, 40);
  // The second number is the level. The highest level played wins, 37 over 5, but a higher saved
  // one stays, so Game002 keeps 40.
  const DBScore rows[] = {{Game001, 37, 1}, {Game001, 5, 1}, {Game002, 37, 1}};
  DBScore::Insert(rows);
  Training().CheckRecalculateLevels();
  EXPECT_EQ(Stored().difficultyData.size(), 51);
  EXPECT_THAT(Stored().ToString(), testing::HasSubstr(R"({"Game001":37,"Game002":40,"Game003":1,)"));

  Training().SetDifficulty(Game001, 2);
  Relaunch();
  // The automatic rebuild has already run, so the level of 2 stands until the player says yes to
  // the question that Recalculate asks.
  Training().CheckRecalculateLevels();
  RecalculateLevels::Recalculate();
  Alerts::Instance().Answer(Alerts::Choice::Negative);
  EXPECT_EQ(Training().GetDifficulty(Game001), 2);
  RecalculateLevels::Recalculate();
  Alerts::Instance().Answer(Alerts::Choice::Positive);
  EXPECT_EQ(Training().GetDifficulty(Game001), 37);
}

}  // namespace
}  // namespace tez
