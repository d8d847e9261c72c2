#pragma once

#include <algorithm>
#include <chrono>
#include <cstdint>

namespace tez {

// When an input event arrived. X11 and Wayland stamp it with the low 32 bits of the steady clock's milliseconds. A
// stamp that is not from the last moment comes from some other clock, such as a remote display's, and says nothing.
inline std::chrono::steady_clock::time_point ArrivalTime(std::uint64_t stamp,
                                                         std::chrono::steady_clock::time_point now) {
  using namespace std::chrono;
  const auto wholeNow = floor<milliseconds>(now);
  const milliseconds age(static_cast<std::uint32_t>(wholeNow.time_since_epoch().count() - stamp));
  if (age > 250ms) return now;
  return std::min<steady_clock::time_point>(now, wholeNow - age + 500us);
}

}  // namespace tez
