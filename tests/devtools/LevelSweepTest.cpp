/*
 * Lets LevelTestController run on its own and samples once a second which game and level are in
 * play. The samples are compared with the full sequence of live games and levels 1 to 100, and the
 * stored level and scores must come through untouched.
 */
#include <gmock/gmock.h>

#include "data/database/DBScore.h"
#include "data/training/TrainingDataManager.h"
#include "devtools/testing/LevelTestController.h"
#include "framework/GameManager.h"
#include "framework/TezLogicController.h"
#include "support/Sandbox.h"

namespace tez {
namespace {

using Runs = std::vector<std::pair<TezGameType, int>>;

class LevelSweep : public testing::Test, public Sandbox {
 protected:
  // The game and the level that are really being played, in the middle of each of the sweep's seconds.
  Runs Watch(int seconds) {
    Runs runs;
    // Half a second puts the first sample in the middle of a level. The loop then waits for each
    // change of game and adds another half second, so that small timing errors do not add up over
    // thousands of levels. It ends early once no game is left.
    RunFor(0.5);
    while (std::ssize(runs) < seconds && GameManager::Instance()->GameSM()) {
      const auto games = engine->Root().FindAll<TezLogicController>();
      EXPECT_EQ(games.size(), 1u);
      EXPECT_TRUE(games.front()->IsFirstQuestion());
      runs.emplace_back(games.front()->GameType(), games.front()->Difficulty());
      const TezGameSMController* game = GameManager::Instance()->GameSM();
      RunUntil([&] { return GameManager::Instance()->GameSM() != game; }, 0.6);
      RunFor(0.5);
    }
    return runs;
  }

  LevelTestController& sweep = Spawn<LevelTestController>();
};

TEST_F(LevelSweep, RunsEveryGameAtEveryLevelAndStoresNothing) {
  // A stored level the sweep could overwrite; it is read back at the end.
  TrainingDataManager::Instance()->SetDifficulty(TezGameType::Game002, 42);
  Runs expected;
  for (const TezGameType game : LiveGameTypes()) {
    for (int level = 1; level <= 100; ++level) expected.emplace_back(game, level);
  }

  EXPECT_EQ(Watch(10000), expected);
  RunFor(2);
  EXPECT_THAT(engine->Root().FindAll<TezLogicController>(), testing::IsEmpty());
  EXPECT_TRUE(log.Contains("----------------------------------- Init: Game051, Difficulty: 100"));
  EXPECT_THAT(log.Errors(), testing::IsEmpty());
  EXPECT_EQ(TrainingDataManager::Instance()->GetDifficulty(TezGameType::Game002), 42);
  EXPECT_THAT(DBScore::SelectAll(), testing::IsEmpty());
}

TEST_F(LevelSweep, RepeatingStaysWithTheFirstGame) {
  sweep.repeat = true;
  Runs expected;
  // After level 100, at i = 99, the same game starts again at level 1.
  for (int i = 0; i < 102; ++i) expected.emplace_back(TezGameType::Game001, i % 100 + 1);
  EXPECT_EQ(Watch(102), expected);
}

}  // namespace
}  // namespace tez
