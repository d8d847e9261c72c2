#include "platform/desktop/DisplayCheck.h"

#include <wayland-client.h>
#include <xcb/xcb.h>

#include <QByteArray>
#include <QList>
#include <stdexcept>

namespace tez {
namespace {

bool ReachesX11() {
  xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
  const bool reached = xcb_connection_has_error(connection) == 0;
  xcb_disconnect(connection);
  return reached;
}

bool ReachesWayland() {
  // Where a connection would fail anyway, the library would also print its own complaint.
  if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") && !qgetenv("WAYLAND_DISPLAY").startsWith('/')) return false;
  wl_display* display = wl_display_connect(nullptr);
  if (display) wl_display_disconnect(display);
  return display != nullptr;
}

}  // namespace

void RequireDisplay() {
  const QByteArray chosen = qgetenv("QT_QPA_PLATFORM");
  // Without a choice Qt takes X11, and Wayland too where the session says that it is one.
  const QList<QByteArray> platforms = chosen.isEmpty() ? QList<QByteArray>{"wayland", "xcb"} : chosen.split(';');
  for (const QByteArray& platform : platforms) {
    const QByteArray name = platform.split(':').front();
    if (name == "xcb" ? ReachesX11() : name.startsWith("wayland") ? ReachesWayland() : !name.isEmpty()) return;
  }
  throw std::runtime_error(chosen.isEmpty()
                               ? "no display to show the window on (DISPLAY or WAYLAND_DISPLAY must name one that runs)"
                               : "no display to show the window on for QT_QPA_PLATFORM=" + chosen.toStdString());
}

}  // namespace tez
