#include "platform/desktop/EndSignals.h"

#include <sys/socket.h>
#include <unistd.h>

#include <QGuiApplication>
#include <QSessionManager>
#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>

#include "platform/scene/EngineLog.h"
#include "platform/ui/Application.h"

namespace tez {
namespace {

constexpr std::array kSignals{SIGTERM, SIGHUP, SIGINT};
// A signal handler may only write to a descriptor; the event loop reads the other end.
std::array<int, 2> wakeUp{-1, -1};

enum class Stage { Starting, Noting, Looping };
std::atomic<Stage> stage = Stage::Looping;
// The signal that waits for the loop, or 0.
std::atomic<int> waiting = 0;
static_assert(std::atomic<Stage>::is_always_lock_free && std::atomic<int>::is_always_lock_free);

void Note(int signal) {
  // The interrupted code may be about to read errno.
  const int interrupted = errno;
  const Stage now = stage.load();
  if (now == Stage::Starting) _exit(EXIT_SUCCESS);
  if (now == Stage::Noting && waiting.exchange(signal) == signal) {
    // Taken once this handler returns, which unblocks it.
    std::signal(signal, SIG_DFL);
    raise(signal);
  }
  const char byte = 1;
  [[maybe_unused]] const auto written = write(wakeUp[0], &byte, 1);
  errno = interrupted;
}

// Whether the signals are caught. Those that came before the event loop wait in the socket.
bool Catch() {
  if (wakeUp[0] >= 0) return true;
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, wakeUp.data()) != 0) return false;
  struct sigaction action {};
  action.sa_handler = Note;
  sigemptyset(&action.sa_mask);
  for (const int signal : kSignals) sigaddset(&action.sa_mask, signal);
  action.sa_flags = SA_RESTART;
  for (const int signal : kSignals) sigaction(signal, &action, nullptr);
  return true;
}

}  // namespace

void EndSignals::CatchEarly() {
  stage = Stage::Starting;
  if (!Catch()) stage = Stage::Looping;
}

void EndSignals::NoteForTheLoop() {
  Stage starting = Stage::Starting;
  stage.compare_exchange_strong(starting, Stage::Noting);
}

EndSignals::EndSignals() {
  if (!Catch()) {
    EngineLog::Write(LogLevel::Warning, "The end of the session will end the game without a sync");
    return;
  }
  // The event loop runs next, and from now on a signal, the first or a later one, ends the game in order.
  stage = Stage::Looping;
  notifier = std::make_unique<QSocketNotifier>(wakeUp[1], QSocketNotifier::Read);
  QObject::connect(notifier.get(), &QSocketNotifier::activated, [] {
    char bytes[16];
    while (read(wakeUp[1], bytes, sizeof bytes) > 0) {
    }
    Application::Instance().RequestQuit();
  });

  if (auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
    QObject::connect(application, &QGuiApplication::commitDataRequest,
                     [](QSessionManager& /*manager*/) { Application::Instance().RequestSave(); });
  }
}

EndSignals::~EndSignals() {
  struct sigaction action {};
  action.sa_handler = SIG_DFL;
  for (const int signal : kSignals) sigaction(signal, &action, nullptr);
  notifier.reset();
  for (int& end : wakeUp) close(std::exchange(end, -1));
}

}  // namespace tez
