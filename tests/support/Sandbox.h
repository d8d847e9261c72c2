#pragma once

#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/scene/Engine.h"
#include "platform/scene/EngineLog.h"

namespace tez {

// A directory that is deleted with this object.
class ScratchDirectory {
 public:
  ScratchDirectory();
  ScratchDirectory(const ScratchDirectory&) = delete;
  ~ScratchDirectory();

  const std::filesystem::path path;
};

// Collects the log for as long as it lives.
class LogCapture {
 public:
  LogCapture();
  LogCapture(const LogCapture&) = delete;
  ~LogCapture();

  std::vector<std::string> Lines(LogLevel atLeast = LogLevel::Info) const;
  std::vector<std::string> Errors() const { return Lines(LogLevel::Error); }
  bool Contains(std::string_view text) const;
  void Clear();

 private:
  mutable std::mutex mutex;
  std::vector<std::pair<LogLevel, std::string>> lines;
  EngineLog::Sink previous;
};

// A seeded engine on the stepped clock and scratch data. Fixtures derive from it.
class Sandbox {
 public:
  static constexpr double kFrame = 1.0 / 60;
  // A Wednesday, at noon.
  static constexpr UtcTime kStart = std::chrono::sys_days(std::chrono::year(2025) / 3 / 12) + std::chrono::hours(12);

  explicit Sandbox(std::uint64_t seed = 1);

  // A frame first waits for the workers, so that a reply always arrives in the frame after its request.
  void Step(int frames = 1);
  // Steps until no request is in flight, those that replies led to included.
  void Settle();
  void RunFor(double seconds);
  // False if the condition still fails after that many seconds.
  bool RunUntil(const std::function<bool()>& condition, double seconds = 60);
  // Quits and starts again on the same data, at the same time of day.
  void Relaunch();

  // A component on a new object of the scene.
  template <class T, class... Args>
  T& Spawn(Args&&... args) {
    return engine->Scene().AddChild("Test").Add<T>(std::forward<Args>(args)...);
  }

  // Off for a test that acts while a worker is waiting for it.
  bool waitsForWorkers = true;
  LogCapture log;
  ScratchDirectory scratch;
  std::optional<Engine> engine;

 private:
  std::uint64_t seed;
};

}  // namespace tez
