/*
 * Plays a minimal quiz through the real GameManager to pin down the rules shared by the games:
 * grades, levels, scores, pauses and what is stored at the end. Quiz turns a button number
 * straight into a right, wrong, missed or partial answer, and QuizRun picks the grade by how long
 * it waits before pressing. The manager is a singleton, so a test's direct calls to it act on the
 * run it has just built. The last tests drive the manager with the template game instead.
 */
#include <gmock/gmock.h>

#include "catalogue/TezEvent.h"
#include "data/analytics/TezAnalyticsGameModel.h"
#include "data/database/DBScore.h"
#include "data/models/TezGame.h"
#include "framework/GameManager.h"
#include "framework/TezMiniGame.h"
#include "support/autoplay/GameRun.h"

namespace tez {
namespace {

constexpr TezGameType kQuiz = TezGameType::Prototype013;
// Answers under 1 second earn 10, under 2 seconds 9, and so on down to 1 from 9 seconds.
constexpr SpeedGrade kGrade{.thresholds = {1, 2, 3, 4, 5, 6, 7, 8, 9}};
constexpr int kRight = 0;
constexpr int kWrong = 1;
constexpr int kMissed = 2;
constexpr int kRightStepOfThree = 3;

class Quiz final : public TezMiniGame {
  void InitPieces() override {
    constexpr int kLevels[] = {0};
    BeginQuestion(kLevels);
  }
  void UpdateInstructions() override { ConfigureUIText("?", false, std::vector<std::string>(4)); }
  void Process(TezGameUIButtonPressedType button) override {
    switch (static_cast<int>(button)) {
      case kMissed: return Miss();
      case kRightStepOfThree: return AnswerStep(true, kGrade, 3);
      default: return Answer(static_cast<int>(button) == kRight, kGrade);
    }
  }
};

// Bases are constructed in this order, so the template for kQuiz exists before GameRun is built
// for it.
struct QuizRun : GameTemplate<Quiz>, GameRun {
  explicit QuizRun(int level) : GameTemplate(kQuiz), GameRun({kQuiz, level}) {}

  // Waiting 10 - grade seconds lands exactly on a threshold, which no longer counts: grade 7 waits
  // 3 seconds, misses the limit of 3 and meets that of 4.
  void Give(int button, int grade = 10) {
    AwaitInput();
    RunFor(10 - grade);
    screen.Press(button);
  }
  // Waits for the next question first, so that the last answer has already had its effect on the
  // level.
  int NextLevel() {
    AwaitInput();
    return GameManager::Instance()->GameSM()->LogicController().Difficulty();
  }
};

TEST(FamilyRulesTest, AGradeNeedsAValueStrictlyBelowItsThresholdPlusTheCappedOffset) {
  constexpr SpeedGrade kRaised{.thresholds = kGrade.thresholds, .perLevel = 0.5, .cap = 4};
  EXPECT_EQ(kRaised.For(1.49, 1), 10);
  EXPECT_EQ(kRaised.For(1.5, 1), 9);
  // The cap holds level 30 to 4, so the offset is 4 * 0.5 = 2 and the last threshold 9 becomes 11.
  EXPECT_EQ(kRaised.For(10.9, 30), 2);
  EXPECT_EQ(kRaised.For(11, 30), 1);
}

TEST(FamilyRulesTest, TheStaircase) {
  struct Case {
    const char* name;
    int level;
    std::vector<std::pair<int, int>> answers;
    int expected;
  };
  const std::pair slow{kRight, 5}, good{kRight, 6}, quick{kRight, 8}, wrong{kWrong, 10}, missed{kMissed, 10};
  const Case cases[] = {
      {"one quick answer at a low level", 9, {quick}, 10},
      {"but not from level 10", 10, {quick, quick}, 10},
      {"three good ones", 10, {good, good, good}, 11},
      {"five slow ones", 1, {slow, slow, slow, slow, slow}, 1},
      {"six slow ones", 1, {slow, slow, slow, slow, slow, slow}, 2},
      {"a wrong one breaks the run", 1, {slow, slow, slow, wrong, slow, slow, slow}, 1},
      {"a miss does not", 1, {slow, slow, slow, missed, slow, slow, slow}, 2},
      {"three failures", 20, {wrong, missed, wrong}, 19},
      {"not in a row", 20, {wrong, wrong, slow, wrong}, 20},
      {"the bottom", 1, {wrong, wrong, wrong}, 1},
      {"the top", 100, {good, good, good}, 100},
  };
  for (const Case& c : cases) {
    // A fresh run for each case keeps a streak from leaking into the next one.
    QuizRun run(c.level);
    for (const auto& [button, grade] : c.answers) run.Give(button, grade);
    EXPECT_EQ(run.NextLevel(), c.expected) << c.name;
  }
}

TEST(FamilyRulesTest, ScoresGradeTimesPointsTimesTheCappedLevel) {
  QuizRun run(73);
  run.Give(kRight, 7);
  // Grade 7 times 25 points times 50, the most that level 73 can count for.
  EXPECT_EQ(run.screen.score, 7 * 25 * 50);
}

TEST(FamilyRulesTest, StepsAreTimedOneByOneAndTheRemainderIsPaidAtTheEnd) {
  QuizRun run(5);
  for (const int grade : {10, 9, 8}) run.Give(kRightStepOfThree, grade);
  // Exact thirds of 500, 450 and 400 would make 450, so 455 pins down how the rounding and the
  // remainder are paid.
  EXPECT_EQ(run.screen.score, 455);
  EXPECT_EQ(run.NextLevel(), 6);
}

TEST(FamilyRulesTest, APauseIsNotTimedAndTakesNoAnswer) {
  QuizRun run(1);
  run.AwaitInput();
  GameManager::Instance()->Pause();
  // Pausing twice must still need just one Resume. Had the 30 seconds been timed, the grade would
  // be 1 and not the 10 behind the score of 100.
  GameManager::Instance()->Pause();
  run.RunFor(30);
  run.screen.Press(kWrong);
  GameManager::Instance()->Resume();
  run.screen.Press(kRight);
  EXPECT_EQ(run.screen.score, 100);
}

TEST(FamilyRulesTest, TheEndStoresOneRowAndUnlessForAnEducatorTheLevelOfTheLastQuestion) {
  for (const bool educatorMode : {false, true}) {
    QuizRun run(1);
    TezGame::Instance().model.educatorMode = educatorMode;
    std::vector<TezAnalyticsGameModel> results;
    run.screen.Listen<TezAnalyticsGameModel>(TezEvent::GAME_END, [&](const auto& result) {
      results.push_back(result);
      GameManager::Instance()->Destroy();
    });
    for (int question = 0; question < 10; ++question) run.Give(kRight);
    run.RunFor(5);

    ASSERT_EQ(results.size(), 1u);
    // Quick right answers raise the level by one up to 10, so question n is played at level n and
    // pays 10 * 10 * n.
    EXPECT_EQ(results[0].score, 100 * (1 + 2 + 3 + 4 + 5 + 6 + 7 + 8 + 9 + 10));
    EXPECT_THAT(DBScore::GetScores(kQuiz, 5), testing::ElementsAre(results[0].score));
    EXPECT_EQ(DBScore::GetLastScore(kQuiz)->difficulty, 1);
    EXPECT_EQ(run.StoredLevel(), educatorMode ? 1 : 10);
  }
}

TEST(GameManagerTest, AFailedLoadLeavesNoGameAndEveryCommandHarmless) {
  GameRun run({TezGameType::Template});
  run.AwaitInput();
  GameManager& manager = *GameManager::Instance();
  manager.Pause();
  EXPECT_EQ(manager.Load(TezGameType::Prototype012, false), nullptr);
  // The game was paused when the load failed, so the clock must have been set running again.
  EXPECT_EQ(run.engine->clock.timeScale, 1);
  manager.Initiate();
  manager.PressAnswerButton(0);
  EXPECT_EQ(manager.ChangeDifficulty(true), -1);
  EXPECT_FALSE(manager.IsGameActive());
  EXPECT_THAT(run.screen.Everything(), testing::IsEmpty());
}

TEST(GameManagerTest, TheTemplateGameCountsItsFirstButtonAndAnyUnknownOne) {
  GameRun run({TezGameType::Template, 3});
  for (const int button : {0, 1, 2, 3, 4, -1, 0, 0, 3, 0}) {
    run.AwaitInput();
    GameManager::Instance()->PressAnswerButton(button);
  }
  run.PlayToEnd();
  // Six of the ten presses count: the four zeros, 4 and -1.
  EXPECT_EQ(run.screen.score, 6);
  EXPECT_EQ(run.StoredLevel(), 9);
}

}  // namespace
}  // namespace tez
