/*
 * Tests small core helpers inside a sandboxed engine whose clock moves only when a test moves it,
 * so times and log lines can be compared exactly.
 */
#include <gmock/gmock.h>

#include "core/CoroutineUtils.h"
#include "core/Logs.h"
#include "core/Numbers.h"
#include "core/RandomPoint.h"
#include "support/Sandbox.h"

namespace tez {
namespace {

struct HelpersTest : testing::Test, Sandbox {
  // A letter marks a routine's start and a dot its end, so a letter without a dot is one still
  // waiting.
  Routine Note(char letter) {
    notes += letter;
    co_await Seconds(1);
    notes += '.';
  }

  std::string notes;
};

TEST_F(HelpersTest, TezRoundLiesStrictlyAbove) {
  // The index is how many final digits become zero: 1234 with 2 goes up to 1300, and so does 1200.
  // Short numbers use a smaller step, and the sign is dropped.
  const int cases[][3] = {{1234, 2, 1300}, {1200, 2, 1300},  {1994, 2, 2000},    {99, 4, 100},
                          {0, 4, 1},       {-1234, 2, 1300}, {123456, 4, 130000}};
  for (const auto& [value, index, rounded] : cases) EXPECT_EQ(TezRound(value, index), rounded) << value;
}

TEST_F(HelpersTest, ARandomPointKeepsItsDiscInside) {
  for (int i = 0; i < 100; ++i) {
    EXPECT_TRUE((Bounds{{-2, 11}, {2, 12}}.Contains(RandomPoint({{-3, 10}, {3, 13}}, 1))));
  }
}

TEST_F(HelpersTest, AChainRunsInTurnAndItsCurrentRoutineOutlivesTheStarter) {
  std::vector<Routine> routines;
  for (const char letter : {'a', 'b', 'c'}) routines.push_back(Note(letter));
  auto& starter = Spawn<Component>();
  starter.StartRoutine(CoroutineUtils::Chain(std::move(routines)));
  RunFor(1.5);
  EXPECT_EQ(notes, "a.b");
  // At 1.5 s b is halfway. It still ends at 2 s, but c never starts.
  starter.Object().Destroy();
  RunFor(3);
  EXPECT_EQ(notes, "a.b.");
}

TEST_F(HelpersTest, ATimedActionRunsAtOnceAndLogsItsOwnTime) {
  Spawn<Component>().StartRoutine(CoroutineUtils::TimedAction([&] { engine->clock.Advance(0.25); }, "work"));
  EXPECT_EQ(engine->clock.RealTime(), 0.25);
  // Other builds must not log the line at all.
  EXPECT_EQ(log.Contains("12:00:00.250: work Time elapsed:0.25"), kIsDebugBuild);
}

TEST_F(HelpersTest, LogsWritesToTheLabelOnItsObject) {
  const Label& label = Spawn<Logs>().Object().Add<Label>("old");
  Logs::Log("new");
  EXPECT_EQ(label.text, "new");
}

}  // namespace
}  // namespace tez
