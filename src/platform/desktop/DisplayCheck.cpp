#include "platform/desktop/DisplayCheck.h"

#include <xcb/xcb.h>

#include <QByteArray>
#include <QList>
#include <future>
#include <memory>
#include <stdexcept>
#include <thread>

#include "platform/desktop/Probe.h"

namespace tez {
namespace {

enum class Reach { Answered, Absent, Silent };

// libxcb waits for the server's first answer with no bound of its own, so the connection is tried on a thread of its
// own, left behind when the server does not answer in time.
Reach ReachX11() {
  auto reached = std::make_shared<std::promise<bool>>();
  std::future<bool> answer = reached->get_future();
  std::thread([reached] {
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    reached->set_value(xcb_connection_has_error(connection) == 0);
    xcb_disconnect(connection);
  }).detach();
  if (answer.wait_for(kProbePatience) != std::future_status::ready) return Reach::Silent;
  return answer.get() ? Reach::Answered : Reach::Absent;
}

Reach ReachWayland() {
  const WaylandAnswer answer = AskWayland();
  return answer.answered ? Reach::Answered : answer.connected ? Reach::Silent : Reach::Absent;
}

}  // namespace

void RequireDisplay() {
  const QByteArray chosen = qgetenv("QT_QPA_PLATFORM");
  // Without a choice Qt takes X11, and Wayland too where the session says that it is one.
  const QList<QByteArray> platforms = chosen.isEmpty() ? QList<QByteArray>{"wayland", "xcb"} : chosen.split(';');
  bool silentBefore = false;
  for (const QByteArray& platform : platforms) {
    const QByteArray name = platform.split(':').front();
    const Reach reach = name == "xcb"                ? ReachX11()
                        : name.startsWith("wayland") ? ReachWayland()
                        : name.isEmpty()             ? Reach::Absent
                                                     : Reach::Answered;
    silentBefore = silentBefore || reach == Reach::Silent;
    if (reach != Reach::Answered) continue;
    // Qt would try those before it again, and wait for ever on the one that took the connection but did not answer.
    if (silentBefore) qputenv("QT_QPA_PLATFORM", platform);
    return;
  }
  throw std::runtime_error(chosen.isEmpty()
                               ? "no display to show the window on (DISPLAY or WAYLAND_DISPLAY must name one that runs)"
                               : "no display to show the window on for QT_QPA_PLATFORM=" + chosen.toStdString());
}

}  // namespace tez
