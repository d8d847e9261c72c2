#include <gtest/gtest.h>

#include <QCoreApplication>
#include <cerrno>
#include <csignal>
#include <cstdlib>

#include "platform/desktop/EndSignals.h"

namespace tez {
namespace {

// A signal may land between any call and the reading of its errno. Unread, the handler's wake-ups fill their socket,
// and from then on every write of the handler fails.
TEST(EndSignalsTest, IsWhatTheInterruptedCodeLeftEvenWhenTheWakeUpCannotBeWritten) {
  int argumentCount = 0;
  const QCoreApplication application(argumentCount, nullptr);
  const EndSignals signals;
  // Far more than it takes to fill the socket, a few hundred.
  constexpr int kMostSignals = 20'000;
  for (int sent = 0; sent < kMostSignals; ++sent) {
    errno = EDOM;
    std::raise(SIGTERM);
    ASSERT_EQ(errno, EDOM) << "after " << sent << " signals";
  }
}

// Before the game may have something to save, any end signal ends it at once. From then until the event loop runs, a
// signal waits for the loop, and the same signal again ends the game as that signal does unhandled; a session that ends
// sends SIGTERM and SIGHUP together, and both wait.
TEST(EndSignalsDeathTest, EndTheStartAtOnceUntilSomethingMayNeedSavingAndThenAtTheSecondOfAKind) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
    EXPECT_EXIT(
        {
          EndSignals::CatchEarly();
          std::raise(signal);
          std::_Exit(3);
        },
        testing::ExitedWithCode(EXIT_SUCCESS), "")
        << signal;
    EXPECT_EXIT(
        {
          EndSignals::CatchEarly();
          EndSignals::NoteForTheLoop();
          std::raise(signal == SIGHUP ? SIGTERM : SIGHUP);
          std::raise(signal);
          std::raise(signal);
          std::_Exit(3);
        },
        testing::KilledBySignal(signal), "")
        << signal;
  }
  EXPECT_EXIT(
      {
        EndSignals::CatchEarly();
        EndSignals::NoteForTheLoop();
        std::raise(SIGTERM);
        std::raise(SIGHUP);
        std::_Exit(3);
      },
      testing::ExitedWithCode(3), "");
}

}  // namespace
}  // namespace tez
