/*
 * Checks the rules shared by the prototypes: points by speed, level changes, lost questions and
 * the cleaning of the stage. SequenceRun plays prototype 6 by hand; it reads the numbers while
 * they are visible, then taps their remembered places once input opens. Other tests use a plain
 * PrototypeRun and look at the pieces on the screen, or let time run out without a player.
 */
#include <gmock/gmock.h>

#include "PrototypeRun.h"
#include "data/database/DBScore.h"
#include "devtools/prototypes/TezPrototypeLogicController.h"
#include "framework/GameManager.h"
#include "support/autoplay/SharpPlayer.h"

namespace tez {
namespace {

using enum TezGameType;

// Needs a running game, as the state machine is used without a check.
int Level() { return GameManager::Instance()->GameSM()->LogicController().Difficulty(); }

// The covered numbers of prototype 6, played by hand.
struct SequenceRun : PrototypeRun {
  explicit SequenceRun(int level) : PrototypeRun({Prototype006, level}) {}

  SeenPieces Numbers() const {
    SeenPieces numbers = Where(screen.Pieces(), [](const SeenPiece& piece) { return !NumbersIn(piece.text).empty(); });
    // Ascending order is also the order in which the numbers must be tapped, so callers can walk
    // the list from the front.
    std::ranges::sort(numbers, {}, &SeenPiece::Number);
    return numbers;
  }

  SeenPieces Memorise() {
    // The numbers are read before they are covered; afterwards their texts can no longer be found
    // this way.
    RunFor(0.5);
    return Numbers();
  }

  void TapAfter(double seconds, const SeenPiece& number) {
    // The delay counts from the moment input is open, so it is the time the game measures for the
    // tap.
    RunUntil([this] { return screen.isInputOpen; });
    RunFor(seconds);
    screen.Tap(number);
  }

  // Returns the level at which the question was asked.
  int Play(bool wins) {
    const SeenPieces numbers = Memorise();
    const int level = Level();
    // To lose, the highest number is tapped first, and that one wrong tap ends the question. The
    // level is read before the taps because the answer may change it.
    for (const SeenPiece& number : wins ? numbers : SeenPieces{numbers.back()}) TapAfter(0, number);
    return level;
  }
};

TEST(PrototypeLoopTest, EachSpeedBandEndsJustBeforeItsLimit) {
  // A limit belongs to the next band: 0.249 seconds still earns 250, while 0.25 earns 200.
  const std::pair<double, int> cases[] = {{0, 250}, {0.249, 250}, {0.25, 200}, {0.6, 150}, {2.999, 20}, {3, 10}};
  for (const auto& [seconds, band] : cases) {
    EXPECT_EQ(prototypes::TezPrototypeLogicController::SpeedBand(seconds), band) << seconds;
  }
}

TEST(PrototypeLoopTest, EachTapIsTimedOnItsOwnAndAWrongOneEndsTheQuestionForNothing) {
  SequenceRun run(7);
  const SeenPieces numbers = run.Memorise();
  run.TapAfter(0.6, numbers[0]);
  EXPECT_EQ(run.screen.score, 150 * 7);
  // The clock starts again with each right tap. Measured from the start of the question, this one
  // would come at 0.9 seconds and miss the band of 200.
  run.TapAfter(0.3, numbers[1]);
  run.Step();
  EXPECT_EQ(run.Numbers().size(), 2u);
  // Repeating the first number is wrong. It uncovers all the numbers, adds nothing and takes
  // nothing away, so the score stays at (150 + 200) * 7 = 2450.
  run.TapAfter(0, numbers[0]);
  run.Step();
  EXPECT_EQ(run.Numbers().size(), numbers.size());
  EXPECT_EQ(run.screen.score, (150 + 200) * 7);
  run.RunFor(0.2);
  EXPECT_EQ(run.Questions(), 2);
}

TEST(PrototypeLoopTest, ThreeInARowMoveTheLevelUntilItReachesTheTop) {
  struct Case {
    int start;
    std::string_view answers;
    std::vector<int> levels;
  };
  // Each list holds the level at which a question was asked, so a change shows one question after
  // the third equal answer. In the first case the minus at question 3 breaks the row, questions 4
  // to 6 raise the level to 4, and 7 to 9 lower it again. Level 10, once reached, survives seven
  // losses, and a start at 0 is played at 1. In the last case the row is completed by the tenth
  // answer and no longer changes the stored level.
  const Case cases[] = {
      {3, "++-+++---+", {3, 3, 3, 3, 3, 3, 4, 4, 4, 3}},
      {2, "--+------+", {2, 2, 2, 2, 2, 2, 1, 1, 1, 1}},
      {9, "+++-------", {9, 9, 9, 10, 10, 10, 10, 10, 10, 10}},
      {0, "-------+++", {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
  };
  for (const auto& [start, answers, expected] : cases) {
    SCOPED_TRACE(answers);
    SequenceRun run(start);
    std::vector<int> levels;
    for (const char answer : answers) levels.push_back(run.Play(answer == '+'));
    EXPECT_EQ(levels, expected);
    EXPECT_TRUE(run.ended);
    EXPECT_EQ(run.StoredLevel(), expected.back());
    EXPECT_EQ(DBScore::GetHighScore(Prototype006).value().score, run.screen.score);
  }
}

TEST(PrototypeLoopTest, NothingOfALongerRunStaysOnTheStage) {
  SequenceRun run(8);
  run.Play(false);
  run.Play(false);
  const SeenPieces longer = run.Memorise();
  // The third loss in a row drops the level from 8 to 7, and the next question has 8 numbers
  // instead of 10.
  run.TapAfter(0, longer.back());
  const SeenPieces shorter = run.Memorise();
  EXPECT_EQ(longer.size(), 10u);
  EXPECT_EQ(shorter.size(), 8u);
  for (const SeenPiece& old : longer) {
    // Presses the places that only the longer row used. A leftover piece there would take the tap
    // as a wrong one and raise the count above 3.
    if (!IsAnyAt(shorter, old.position)) run.TapAfter(0, old);
  }
  EXPECT_EQ(run.WrongTaps(), 3);
}

TEST(PrototypeLoopTest, AFallingObjectStopsWhereAnEarlyTapLeftIt) {
  PrototypeRun run({Prototype004});
  run.AwaitInput();
  // Taken in the same frame as the tap, so any later fall shows up as a difference.
  const Vec2 tappedAt = TheOnly(run.screen.Pieces()).position;
  run.screen.Tap(Vec2{});
  run.RunFor(0.9);
  EXPECT_EQ(run.WrongTaps(), 1);
  EXPECT_EQ(TheOnly(run.screen.Pieces()).position, tappedAt);
}

TEST(PrototypeLoopTest, EveryFallingSetHasATargetWhoseEscapeLosesTheQuestion) {
  // The level at which a set without a target is likeliest, and one that cannot fall from there.
  for (const int level : {4, 10}) {
    PrototypeRun run({Prototype011, level});
    // Nobody plays, so a question can only be lost by letting a target escape. Ten wrong answers
    // in ten questions mean that every set had one.
    run.RunUntil([&] { return run.ended; }, 150);
    EXPECT_TRUE(run.ended);
    EXPECT_EQ(run.WrongTaps(), 10);
  }
}

TEST(PrototypeLoopTest, TappingATileThatTheRuleStopsLosesTheQuestion) {
  PrototypeRun run({Prototype011});
  const auto stopped = [&] {
    const SeenPieces seen = run.screen.Pieces();
    const bool allows = std::ranges::count(seen, "ALLOW ONLY", &SeenPiece::text) > 0;
    return Where(seen, [&](const SeenPiece& tile) {
      // The last piece shows the picture the rule speaks of. Under "ALLOW ONLY" the stopped tiles
      // are those with another picture, otherwise those with the same one. Only pieces in the
      // upper half count as tiles here.
      return tile.position.y > 0 && (tile.sprite == seen.back().sprite) != allows;
    });
  };
  // There may be no stopped tile on the stage at first, so the test waits for one before it taps.
  ASSERT_TRUE(run.RunUntil([&] { return run.screen.isInputOpen && !stopped().empty(); }));
  const int lost = run.WrongTaps();
  run.screen.Tap(stopped().front());
  EXPECT_EQ(run.WrongTaps(), lost + 1);
  EXPECT_EQ(run.screen.score, 0);
}

// These draws go wrong only now and then, so they get more games, at levels and seeds where they do.
TEST(PrototypeLoopTest, AQuestionWithoutExactlyOneAnswerIsDrawnAgain) {
  const GameSetup cases[] = {
      {Prototype002, 1}, {Prototype005, 1, 51}, {Prototype008, 3}, {Prototype009, 10}, {Prototype010, 10}};
  for (GameSetup setup : cases) {
    // The setup is a copy whose seed goes up with each game, so a case that starts at 51 covers
    // seeds 51 to 58.
    for (int game = 0; game < 8; ++game, ++setup.seed) {
      SCOPED_TRACE(testing::Message() << EnumName(setup.game) << ", seed " << setup.seed);
      PrototypeRun run(setup);
      run.Seat(GameRun::Player::Sharp);
      run.PlayToEnd();
      EXPECT_THAT(run.log.Errors(), testing::IsEmpty());
      // The sharp player makes no wrong tap only if every question it meets has one clear answer.
      EXPECT_EQ(run.WrongTaps(), 0);
    }
  }
}

}  // namespace
}  // namespace tez
