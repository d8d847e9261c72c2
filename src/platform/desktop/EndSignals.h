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
  // From the start of the program, before any thread. Until NoteForTheLoop, nothing needs saving, and a signal ends the
  // program at once, with success, whatever it is waiting for.
  static void CatchEarly();
  // From the moment the game may have something to save: a signal from then on is taken once the event loop runs, so
  // that the game ends in order. The same signal again before then ends the program at once, as that signal does
  // unhandled; another one does not, since a session that ends sends SIGTERM and SIGHUP together.
  static void NoteForTheLoop();

  EndSignals();
  ~EndSignals();
  EndSignals(const EndSignals&) = delete;
  EndSignals& operator=(const EndSignals&) = delete;

 private:
  std::unique_ptr<QSocketNotifier> notifier;
};

}  // namespace tez
