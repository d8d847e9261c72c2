#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <optional>

namespace tez {

using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
using UtcTime = std::chrono::time_point<std::chrono::system_clock, Ticks>;

// The one source of time. It follows the machine, or, when given a start, stands still between steps.
class Clock {
 public:
  explicit Clock(std::optional<UtcTime> steppedFrom);

  // Seconds since the engine started, whatever the time scale, at the instant of the call.
  double RealTime() const;
  // Safe to call from any thread.
  UtcTime UtcNow() const;

  // Seconds of game time at the current frame, and since the frame before.
  double GameTime() const { return gameTime; }
  float DeltaTime() const { return deltaTime; }

  // Stepped clocks only: lets real time pass, or sets the calendar.
  void Advance(double seconds);
  void SetUtc(UtcTime now);

  // For a frame loop that has slept: the time since the last frame does not count as game time.
  void SkipIdleTime() { lastFrame = RealTime(); }

  // While a press is being delivered: when it arrived. Real time stands at that instant, so that the wait for a frame
  // to end does not count against the player.
  std::optional<std::chrono::steady_clock::time_point> pressedAt;

  // 0 freezes routines, tweens and physics.
  float timeScale = 1;

 private:
  friend class Engine;
  void BeginFrame();

  const bool stepped;
  const std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now();
  std::atomic<UtcTime> steppedUtc;
  double steppedSeconds = 0;
  double lastFrame = 0;
  double gameTime = 0;
  float deltaTime = 0;
};

// Measures real time on the engine's clock.
class Stopwatch {
 public:
  void Start();
  void Stop();
  void Restart();
  bool IsRunning() const { return startedAt.has_value(); }
  double Seconds() const;

 private:
  double banked = 0;
  std::optional<double> startedAt;
};

UtcTime UtcNow();

}  // namespace tez
