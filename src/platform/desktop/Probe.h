#pragma once

#include <chrono>
#include <string>

namespace tez {

// How long the display server or the session bus may take to answer the start before it counts as not there. Qt would
// wait for them for ever, before the game has a window to close.
inline constexpr std::chrono::milliseconds kProbePatience{3000};

using ProbeDeadline = std::chrono::steady_clock::time_point;

// A descriptor on the Unix socket at `path` ("@name" for an abstract one), connected before the deadline; -1 when it is
// not there or did not take the connection in time.
int ConnectWithin(const std::string& path, ProbeDeadline deadline);

struct WaylandAnswer {
  // Whether the compositor took the connection, and then answered in time.
  bool connected = false;
  bool answered = false;
  bool hasSeat = false;
};

// Asks the compositor that Qt would connect to for what it offers, within kProbePatience, once for the program. On the
// main thread, before any thread starts.
WaylandAnswer AskWayland();

// Where the session bus takes a connection but does not answer it within kProbePatience (a bus that is stopped or
// hangs), the program goes on without one, as Qt would otherwise wait for it as soon as the first window or bus call
// needs it. Call it before any thread starts: it sets the environment.
void AvoidSessionBusThatDoesNotAnswer();

}  // namespace tez
