#pragma once

#include <QSocketNotifier>
#include <memory>

namespace tez {

// Takes SIGTERM and SIGHUP, which the session sends when it ends, and SIGINT, from Ctrl+C in a terminal, as a close of
// the window: the game goes to the background, syncs and schedules its reminders in the usual bounded time, and exits.
// The session manager's request to save, which may come at a checkpoint or before a log-out that is then cancelled,
// saves and syncs, and the game plays on.
class EndSignals final {
 public:
  // From the start of the program, before any thread, so that an end asked for while the game starts is taken once
  // the event loop runs, rather than killing the game on the spot.
  static void CatchEarly();

  EndSignals();
  ~EndSignals();
  EndSignals(const EndSignals&) = delete;
  EndSignals& operator=(const EndSignals&) = delete;

 private:
  std::unique_ptr<QSocketNotifier> notifier;
};

}  // namespace tez
