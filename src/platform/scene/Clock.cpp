/*
 * Derives game time from real time once per frame and keeps the calendar apart. BeginFrame turns
 * the real time since the last frame into capped, scaled game time, which then stands until the
 * next frame. Stopwatches read real time directly, so neither the cap nor the time scale touches
 * them.
 */
#include "platform/scene/Clock.h"

#include <algorithm>

#include "platform/scene/Engine.h"

namespace tez {
namespace {

// After a stall the game slows down rather than leaps ahead.
constexpr double kLongestFrame = 1.0 / 3;

double Now() { return Engine::Current().clock.RealTime(); }

}  // namespace

Clock::Clock(std::optional<UtcTime> steppedFrom)
    : stepped(steppedFrom.has_value()), steppedUtc(steppedFrom.value_or(UtcTime{})) {}

double Clock::RealTime() const {
  if (stepped) return steppedSeconds;
  return std::chrono::duration<double>(pressedAt.value_or(std::chrono::steady_clock::now()) - started).count();
}

UtcTime Clock::UtcNow() const {
  return stepped ? steppedUtc.load() : std::chrono::time_point_cast<Ticks>(std::chrono::system_clock::now());
}

void Clock::Advance(double seconds) {
  steppedSeconds += seconds;
  steppedUtc = steppedUtc.load() + std::chrono::round<Ticks>(std::chrono::duration<double>(seconds));
}

void Clock::SetUtc(UtcTime now) { steppedUtc = now; }

void Clock::BeginFrame() {
  const double now = RealTime();
  // A stall of 2 s at time scale 0.5 adds 1/6 s of game time.
  const double elapsed = std::min(now - lastFrame, kLongestFrame) * timeScale;
  lastFrame = now;
  gameTime += elapsed;
  deltaTime = static_cast<float>(elapsed);
}

void Stopwatch::Start() {
  if (!startedAt) startedAt = Now();
}

void Stopwatch::Stop() {
  // Banked before the start is forgotten: runs from 10 to 12 and from 20 to 21 read 3.
  banked = Seconds();
  startedAt.reset();
}

void Stopwatch::Restart() {
  banked = 0;
  startedAt = Now();
}

double Stopwatch::Seconds() const { return banked + (startedAt ? Now() - *startedAt : 0); }

UtcTime UtcNow() { return Engine::Current().clock.UtcNow(); }

}  // namespace tez
