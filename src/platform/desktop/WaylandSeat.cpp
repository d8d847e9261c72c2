/*
 * Sets QT_IM_MODULE only when Qt would run on Wayland and the compositor has answered that it has
 * no seat; without an answer the environment stays as it was.
 */
#include "platform/desktop/WaylandSeat.h"

#include <QByteArray>

#include "platform/desktop/Probe.h"

namespace tez {
namespace {

bool MayRunOnWayland() {
  // An input method already chosen is kept.
  if (!qEnvironmentVariableIsEmpty("QT_IM_MODULE")) return false;
  const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
  return platform.isEmpty() ? !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") : platform.startsWith("wayland");
}

}  // namespace

void AvoidTextInputWithoutSeat() {
  if (!MayRunOnWayland()) return;
  if (const WaylandAnswer answer = AskWayland(); answer.answered && !answer.hasSeat) qputenv("QT_IM_MODULE", "compose");
}

}  // namespace tez
