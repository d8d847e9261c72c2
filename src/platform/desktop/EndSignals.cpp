#include "platform/desktop/EndSignals.h"

#include <sys/socket.h>
#include <unistd.h>

#include <QGuiApplication>
#include <QSessionManager>
#include <array>
#include <cerrno>
#include <csignal>

#include "platform/scene/EngineLog.h"
#include "platform/ui/Application.h"

namespace tez {
namespace {

constexpr std::array kSignals{SIGTERM, SIGHUP, SIGINT};
// A signal handler may only write to a descriptor; the event loop reads the other end.
std::array<int, 2> wakeUp{-1, -1};

void Note(int /*signal*/) {
  // The interrupted code may be about to read errno.
  const int interrupted = errno;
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
  action.sa_flags = SA_RESTART;
  for (const int signal : kSignals) sigaction(signal, &action, nullptr);
  return true;
}

}  // namespace

void EndSignals::CatchEarly() { static_cast<void>(Catch()); }

EndSignals::EndSignals() {
  if (!Catch()) {
    EngineLog::Write(LogLevel::Warning, "The end of the session will end the game without a sync");
    return;
  }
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
