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

// libxcb waits for the server's first answer with no bound of its own, so the connection is tried on a thread of its
// own, left behind when the server does not answer in time.
bool ReachesX11() {
  auto reached = std::make_shared<std::promise<bool>>();
  std::future<bool> answer = reached->get_future();
  std::thread([reached] {
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    reached->set_value(xcb_connection_has_error(connection) == 0);
    xcb_disconnect(connection);
  }).detach();
  return answer.wait_for(kProbePatience) == std::future_status::ready && answer.get();
}

}  // namespace

void RequireDisplay() {
  const QByteArray chosen = qgetenv("QT_QPA_PLATFORM");
  // Without a choice Qt takes X11, and Wayland too where the session says that it is one.
  const QList<QByteArray> platforms = chosen.isEmpty() ? QList<QByteArray>{"wayland", "xcb"} : chosen.split(';');
  for (const QByteArray& platform : platforms) {
    const QByteArray name = platform.split(':').front();
    if (!(name == "xcb" ? ReachesX11() : name.startsWith("wayland") ? AskWayland().answered : !name.isEmpty()))
      continue;
    // Qt would try those before it again, and wait for ever on one that takes connections but does not answer.
    if (platform != platforms.front()) qputenv("QT_QPA_PLATFORM", platform);
    return;
  }
  throw std::runtime_error(chosen.isEmpty()
                               ? "no display to show the window on (DISPLAY or WAYLAND_DISPLAY must name one that runs)"
                               : "no display to show the window on for QT_QPA_PLATFORM=" + chosen.toStdString());
}

}  // namespace tez
