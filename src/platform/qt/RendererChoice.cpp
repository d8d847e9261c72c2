/*
 * Decides, before any window exists, whether Qt Quick should draw with its software backend.
 * ThisMachine gathers the facts from the environment, the platform plug-in and the device files,
 * and puts questions to the display only on X11. SoftwareBackendFor turns those facts into an
 * answer without looking anything up itself, and ChooseRenderer hands that answer to Qt, or leaves
 * Qt's own choice alone when there is none.
 */
#include "platform/qt/RendererChoice.h"

#include <xcb/xcb.h>

#include <QDir>
#include <QGuiApplication>
#include <QQuickWindow>
#include <array>
#include <cstdlib>
#include <cstring>

namespace tez {
namespace {

// A display server with a graphics card offers one of these; Xvfb, Xvnc and the like offer none.
constexpr std::array kDirectRendering{"DRI3", "DRI2", "NV-GLX"};

// All the questions are sent before the first answer is awaited, so they share one round trip to
// the display. The loop does not stop at the first yes, because each reply has to be collected and
// freed; a failed query gives null and counts as no.
bool OffersDirectRendering(xcb_connection_t* connection) {
  std::array<xcb_query_extension_cookie_t, kDirectRendering.size()> asked{};
  for (std::size_t i = 0; i < kDirectRendering.size(); ++i) {
    asked[i] = xcb_query_extension(connection, std::strlen(kDirectRendering[i]), kDirectRendering[i]);
  }
  bool offered = false;
  for (const xcb_query_extension_cookie_t cookie : asked) {
    xcb_query_extension_reply_t* reply = xcb_query_extension_reply(connection, cookie, nullptr);
    offered |= reply && reply->present;
    std::free(reply);
  }
  return offered;
}

}  // namespace

std::optional<QString> SoftwareBackendFor(const RenderingMachine& machine) {
  if (machine.playerChose) return std::nullopt;
  const bool hasNoScreen = machine.platform == "offscreen" || machine.platform == "minimal" ||
                           machine.platform == "vnc" || machine.platform == "linuxfb";
  // An unknown displayRendersDirectly is not equal to false, so Wayland with a render node keeps
  // the default renderer.
  if (hasNoScreen || machine.softwareOpenGL || !machine.renderNode || machine.displayRendersDirectly == false) {
    return "software";
  }
  return std::nullopt;
}

RenderingMachine ThisMachine() {
  RenderingMachine machine{
      .playerChose = qEnvironmentVariableIsSet("QT_QUICK_BACKEND") || qEnvironmentVariableIsSet("QSG_RHI_BACKEND"),
      .softwareOpenGL = qEnvironmentVariableIntValue("LIBGL_ALWAYS_SOFTWARE") != 0,
      .platform = QGuiApplication::platformName(),
      .renderNode = !QDir("/dev/dri").entryList({"renderD*"}, QDir::System).isEmpty(),
  };
  // Other plug-ins may answer for X11 as well, without a display.
  const auto* x11 = machine.platform == "xcb" ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  if (x11 && x11->connection()) machine.displayRendersDirectly = OffersDirectRendering(x11->connection());
  return machine;
}

void ChooseRenderer() {
  if (const auto backend = SoftwareBackendFor(ThisMachine())) QQuickWindow::setSceneGraphBackend(*backend);
}

}  // namespace tez
