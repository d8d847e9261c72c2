#include "platform/desktop/WaylandSeat.h"

#include <wayland-client.h>

#include <QByteArray>
#include <cstring>

namespace tez {
namespace {

void NoteGlobal(void* data, wl_registry* /*registry*/, uint32_t /*name*/, const char* interface, uint32_t /*version*/) {
  if (std::strcmp(interface, wl_seat_interface.name) == 0) *static_cast<bool*>(data) = true;
}

void NoteGlobalRemoved(void* /*data*/, wl_registry* /*registry*/, uint32_t /*name*/) {}

bool MayRunOnWayland() {
  if (!qEnvironmentVariableIsEmpty("QT_IM_MODULE")) return false;
  const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
  return platform.isEmpty() ? !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") : platform.startsWith("wayland");
}

}  // namespace

void AvoidTextInputWithoutSeat() {
  if (!MayRunOnWayland()) return;
  wl_display* display = wl_display_connect(nullptr);
  if (!display) return;
  bool hasSeat = false;
  static constexpr wl_registry_listener kListener{.global = NoteGlobal, .global_remove = NoteGlobalRemoved};
  wl_registry* registry = wl_display_get_registry(display);
  wl_registry_add_listener(registry, &kListener, &hasSeat);
  const bool answered = wl_display_roundtrip(display) >= 0;
  wl_registry_destroy(registry);
  wl_display_disconnect(display);
  if (answered && !hasSeat) qputenv("QT_IM_MODULE", "compose");
}

}  // namespace tez
