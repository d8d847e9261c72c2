#include "platform/desktop/Probe.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <wayland-client.h>

#include <QByteArray>
#include <QList>
#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <thread>

namespace tez {
namespace {

using Clock = std::chrono::steady_clock;

int MillisecondsLeft(ProbeDeadline deadline) {
  const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
  return static_cast<int>(std::clamp<decltype(left)>(left, 0, INT32_MAX));
}

// Whether the descriptor is ready for `events` before the deadline.
bool WaitFor(int descriptor, short events, ProbeDeadline deadline) {
  pollfd ready{.fd = descriptor, .events = events, .revents = 0};
  for (;;) {
    const int count = poll(&ready, 1, MillisecondsLeft(deadline));
    if (count > 0) return true;
    if (count == 0 || errno != EINTR) return false;
  }
}

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// Where libwayland looks for the compositor. Empty when it could not.
std::string WaylandSocket() {
  const std::string name = Environment("WAYLAND_DISPLAY").empty() ? "wayland-0" : Environment("WAYLAND_DISPLAY");
  if (name.starts_with('/')) return name;
  const std::string runtime = Environment("XDG_RUNTIME_DIR");
  return runtime.empty() ? "" : runtime + "/" + name;
}

void NoteGlobal(void* data, wl_registry* /*registry*/, uint32_t /*name*/, const char* interface, uint32_t /*version*/) {
  if (std::strcmp(interface, wl_seat_interface.name) == 0) static_cast<WaylandAnswer*>(data)->hasSeat = true;
}

void NoteGlobalRemoved(void* /*data*/, wl_registry* /*registry*/, uint32_t /*name*/) {}

void NoteDone(void* data, wl_callback* /*callback*/, uint32_t /*serial*/) { *static_cast<bool*>(data) = true; }

// The compositor has handled every request so far, and its answers are dispatched.
bool RoundtripWithin(wl_display* display, ProbeDeadline deadline) {
  static constexpr wl_callback_listener kListener{.done = NoteDone};
  bool done = false;
  wl_callback* callback = wl_display_sync(display);
  wl_callback_add_listener(callback, &kListener, &done);
  bool failed = false;
  while (!done && !failed) {
    if (wl_display_prepare_read(display) != 0) {
      failed = wl_display_dispatch_pending(display) < 0;
      continue;
    }
    // A few requests fit the socket's buffer whole.
    if ((wl_display_flush(display) < 0 && errno != EAGAIN) || !WaitFor(wl_display_get_fd(display), POLLIN, deadline)) {
      wl_display_cancel_read(display);
      failed = true;
      continue;
    }
    failed = wl_display_read_events(display) < 0 || wl_display_dispatch_pending(display) < 0;
  }
  wl_callback_destroy(callback);
  return done;
}

// A line of the bus's answer to the start of an authentication, as every bus gives one, whether it accepts or not.
bool BusAnswers(int descriptor, ProbeDeadline deadline) {
  const std::string hello =
      std::string(1, '\0') + "AUTH EXTERNAL " + QByteArray::number(getuid()).toHex().toStdString() + "\r\n";
  for (std::size_t sent = 0; sent < hello.size();) {
    if (!WaitFor(descriptor, POLLOUT, deadline)) return false;
    const ssize_t count = send(descriptor, hello.data() + sent, hello.size() - sent, MSG_NOSIGNAL);
    if (count < 0 && errno != EAGAIN && errno != EINTR) return true;
    sent += static_cast<std::size_t>(std::max<ssize_t>(count, 0));
  }
  std::string answer;
  while (answer.find('\n') == std::string::npos) {
    if (!WaitFor(descriptor, POLLIN, deadline)) return false;
    char bytes[256];
    const ssize_t count = recv(descriptor, bytes, sizeof bytes, 0);
    // Closed or broken: Qt finds that out at once as well.
    if (count == 0 || (count < 0 && errno != EAGAIN && errno != EINTR)) return true;
    answer.append(bytes, static_cast<std::size_t>(std::max<ssize_t>(count, 0)));
  }
  return true;
}

// The socket of the session bus's first address, where it is one on this computer: libdbus tries that one first.
std::string SessionBusSocket() {
  std::string address = Environment("DBUS_SESSION_BUS_ADDRESS");
  if (address.empty()) {
    // Without an address, libdbus looks there before it would start a bus of its own.
    const std::string runtime = Environment("XDG_RUNTIME_DIR");
    return runtime.empty() ? "" : runtime + "/bus";
  }
  address = address.substr(0, address.find(';'));
  if (!address.starts_with("unix:")) return "";
  for (const QByteArray& pair : QByteArray::fromStdString(address.substr(5)).split(',')) {
    const QByteArray value = QByteArray::fromPercentEncoding(pair.mid(pair.indexOf('=') + 1));
    if (pair.startsWith("path=")) return value.toStdString();
    if (pair.startsWith("abstract=")) return "@" + value.toStdString();
  }
  return "";
}

}  // namespace

int ConnectWithin(const std::string& path, ProbeDeadline deadline) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const bool isAbstract = path.starts_with('@');
  if (path.empty() || path.size() >= sizeof address.sun_path) return -1;
  std::memcpy(address.sun_path, path.data(), path.size());
  if (isAbstract) address.sun_path[0] = '\0';
  const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + path.size() + (isAbstract ? 0 : 1));
  const int descriptor = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (descriptor < 0) return -1;
  // A listener that takes no more connections for now refuses them until it does.
  while (connect(descriptor, reinterpret_cast<const sockaddr*>(&address), length) != 0) {
    if ((errno != EAGAIN && errno != EINTR) || Clock::now() >= deadline) {
      close(descriptor);
      return -1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return descriptor;
}

WaylandAnswer AskWayland() {
  // The seat's probe and the display's check ask the same compositor, which need not be kept waiting twice.
  static std::optional<WaylandAnswer> asked;
  if (asked) return *asked;
  WaylandAnswer& answer = asked.emplace();
  // A connection that the compositor made for this program, and that Qt is to take: it is not ours to try.
  if (!Environment("WAYLAND_SOCKET").empty()) return answer = {.connected = true, .answered = true, .hasSeat = true};
  const ProbeDeadline deadline = Clock::now() + kProbePatience;
  const int descriptor = ConnectWithin(WaylandSocket(), deadline);
  if (descriptor < 0) return answer;
  answer.connected = true;
  // libwayland blocks on its socket.
  fcntl(descriptor, F_SETFL, fcntl(descriptor, F_GETFL) & ~O_NONBLOCK);
  // Which closes it when it fails.
  wl_display* display = wl_display_connect_to_fd(descriptor);
  if (!display) return answer;
  static constexpr wl_registry_listener kListener{.global = NoteGlobal, .global_remove = NoteGlobalRemoved};
  wl_registry* registry = wl_display_get_registry(display);
  wl_registry_add_listener(registry, &kListener, &answer);
  answer.answered = RoundtripWithin(display, deadline);
  wl_registry_destroy(registry);
  wl_display_disconnect(display);
  return answer;
}

void AvoidSessionBusThatDoesNotAnswer() {
  const std::string socket = SessionBusSocket();
  const int descriptor = ConnectWithin(socket, Clock::now() + kProbePatience);
  if (descriptor < 0) return;
  const bool answers = BusAnswers(descriptor, Clock::now() + kProbePatience);
  close(descriptor);
  if (answers) return;
  fmt::print(stderr, "tezmind: the session bus at {} does not answer; going on without it\n", socket);
  // Refused at once, where the real one would keep every call waiting.
  setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/dev/null", 1);
}

}  // namespace tez
