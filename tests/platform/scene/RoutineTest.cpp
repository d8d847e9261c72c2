/*
 * Tests coroutines that belong to a component and advance with the engine's frames. The actor's
 * routines append to shared notes, so the order of the notes shows which parts ran and when. The
 * tests step the frames by hand and cover nested calls, stopped time, destruction, disabling and
 * exceptions.
 */
#include "platform/scene/Routine.h"

#include <gmock/gmock.h>

#include "support/Sandbox.h"

namespace tez {
namespace {

using testing::ElementsAre;
using Notes = std::vector<std::string>;

struct Actor : Component {
  explicit Actor(Notes& notes) : notes(notes) {}

  // The text is taken by value so that the coroutine keeps its own copy across the wait; a
  // reference to a temporary would dangle.
  Routine Note(std::string text, double after) {
    co_await Seconds(after);
    notes.push_back(text);
  }
  Routine Nest() {
    notes.push_back("begin");
    co_await Note("inner", 0.5);
    notes.push_back("outer");
  }
  Routine DestroySelf() {
    co_await NextFrame();
    // Destroying the object does not cut the routine off at once: it runs on to its end, but its
    // caller is not resumed.
    Object().Destroy();
    notes.push_back("still readable: " + Object().name);
  }
  Routine DestroySelfAndGoOn() {
    co_await DestroySelf();
    notes.push_back("never");
  }
  Routine Fail() {
    co_await NextFrame();
    throw std::runtime_error("broken");
  }
  Routine CallFailing() {
    co_await Fail();
    notes.push_back("never");
  }

  Notes& notes;
};

struct RoutineTest : testing::Test, Sandbox {
  Notes notes;
  Actor& actor = Spawn<Actor>(notes);
};

TEST_F(RoutineTest, RunsToItsFirstWaitAtOnceAndContinuesInTheFrameItsCalleeEnds) {
  actor.StartRoutine(actor.Nest());
  // The half second is over in the 30th frame: 29 steps leave the inner routine waiting, and one
  // more ends it and its caller together.
  Step(29);
  EXPECT_THAT(notes, ElementsAre("begin"));
  Step();
  EXPECT_THAT(notes, ElementsAre("begin", "inner", "outer"));
}

TEST_F(RoutineTest, NothingAdvancesAtTimeScaleZeroNotEvenAFrameWait) {
  actor.StartRoutine(actor.Note("frame", 0));
  engine->clock.timeScale = 0;
  RunFor(1);
  EXPECT_THAT(notes, ElementsAre());
  engine->clock.timeScale = 1;
  Step();
  EXPECT_THAT(notes, ElementsAre("frame"));
}

TEST_F(RoutineTest, AComponentCanBeDestroyedFromInsideItsOwnRoutine) {
  actor.StartRoutine(actor.DestroySelfAndGoOn());
  actor.StartRoutine(actor.Note("never", 0));
  RunFor(1);
  EXPECT_THAT(notes, ElementsAre("still readable: Test"));
}

TEST_F(RoutineTest, StoppingOrDisablingEndsItForGood) {
  actor.Invoke(0.1, [&] { notes.push_back("stopped"); }).Stop();
  RunFor(1);
  actor.StartRoutine(actor.Note("disabled", 0.1));
  actor.Object().SetActive(false);
  actor.Object().SetActive(true);
  RunFor(1);
  // Enabling the object again does not revive the routine that disabling ended.
  EXPECT_THAT(notes, ElementsAre());
  EXPECT_FALSE(engine->IsBusy());
}

TEST_F(RoutineTest, AnExceptionEndsTheCallersTooAndIsLogged) {
  actor.StartRoutine(actor.CallFailing());
  RunFor(1);
  EXPECT_THAT(notes, ElementsAre());
  // The exception passes through two routines but is logged once.
  EXPECT_THAT(log.Errors(), ElementsAre("broken"));
}

}  // namespace
}  // namespace tez
