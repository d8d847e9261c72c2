/*
 * Gives a test its own engine, clock, data directory and log. Step() is the one place where time
 * passes: it waits for workers, advances the clock by kFrame, then runs the frame, and the other
 * running methods build on it. Members are destroyed in reverse order, so the engine goes first,
 * while its directory and log sink still exist.
 */
#include "support/Sandbox.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <system_error>

#include "platform/scene/Worker.h"

namespace tez {
namespace {

std::filesystem::path MakeDirectory() {
  // In memory where possible: what the game syncs to disk would otherwise set the pace of the tests.
  const std::filesystem::path parent =
      access("/dev/shm", W_OK) == 0 ? std::filesystem::path("/dev/shm") : std::filesystem::temp_directory_path();
  std::string pattern = parent / "tezmind-XXXXXX";
  // mkdtemp writes the chosen letters over the X's in place, so `pattern` then names the new
  // directory.
  if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), pattern);
  return pattern;
}

}  // namespace

ScratchDirectory::ScratchDirectory() : path(MakeDirectory()) {}

ScratchDirectory::~ScratchDirectory() {
  // Taking the error code keeps a failed removal from throwing out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path, ignored);
}

LogCapture::LogCapture()
    : previous(EngineLog::SetSink([this](LogLevel level, std::string_view line) {
        const std::scoped_lock lock(mutex);
        lines.emplace_back(level, line);
      })) {}

LogCapture::~LogCapture() { EngineLog::SetSink(std::move(previous)); }

std::vector<std::string> LogCapture::Lines(LogLevel atLeast) const {
  const std::scoped_lock lock(mutex);
  std::vector<std::string> result;
  for (const auto& [level, line] : lines) {
    if (level >= atLeast) result.push_back(line);
  }
  return result;
}

bool LogCapture::Contains(std::string_view text) const {
  return std::ranges::any_of(Lines(), [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

void LogCapture::Clear() {
  const std::scoped_lock lock(mutex);
  lines.clear();
}

Sandbox::Sandbox(std::uint64_t seed) : seed(seed) {
  engine.emplace(Engine::Options{.dataDir = scratch.path, .steppedFrom = kStart, .seed = seed});
}

void Sandbox::Step(int frames) {
  for (int i = 0; i < frames; ++i) {
    if (waitsForWorkers && !Global<BackgroundWork>().WaitForResults(std::chrono::minutes(1))) {
      throw std::runtime_error("a worker is stuck");
    }
    engine->clock.Advance(kFrame);
    engine->RunFrame();
  }
}

void Sandbox::Settle() {
  do {
    // Without the pause the clock would race through days while a worker is busy.
    Global<BackgroundWork>().WaitForResults(std::chrono::milliseconds(5));
    // Stepping comes before the idle check because a frame that takes in a reply may send another
    // request.
    Step();
  } while (!Global<BackgroundWork>().IsIdle());
}

// Rounded to whole frames: 0.15 seconds is 9.
void Sandbox::RunFor(double seconds) { Step(static_cast<int>(std::lround(seconds / kFrame))); }

bool Sandbox::RunUntil(const std::function<bool()>& condition, double seconds) {
  // Checked before each frame, so a condition that already holds runs none, and once more after
  // the last.
  for (long frames = std::lround(seconds / kFrame); frames > 0 && !condition(); --frames) Step();
  return condition();
}

void Sandbox::Relaunch() {
  // Read first, as emplace destroys the old engine before it makes the new one. The raised seed
  // gives the new run other draws.
  const UtcTime now = UtcNow();
  engine.emplace(Engine::Options{.dataDir = scratch.path, .steppedFrom = now, .seed = ++seed});
}

}  // namespace tez
