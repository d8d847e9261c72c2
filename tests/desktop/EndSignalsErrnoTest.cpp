#include <gtest/gtest.h>

#include <QCoreApplication>
#include <cerrno>
#include <csignal>

#include "platform/desktop/EndSignals.h"

namespace tez {
namespace {

// A signal may land between any call and the reading of its errno. Unread, the handler's wake-ups fill their socket,
// and from then on every write of the handler fails.
TEST(EndSignalsErrno, IsWhatTheInterruptedCodeLeftEvenWhenTheWakeUpCannotBeWritten) {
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

}  // namespace
}  // namespace tez
