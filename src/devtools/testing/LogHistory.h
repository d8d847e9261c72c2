#pragma once

#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/scene/EngineLog.h"

namespace tez {

// Keeps the latest lines of the log for as long as it lives. They still go where they went before.
class LogHistory {
 public:
  static constexpr std::size_t kCapacity = 1000;

  struct Line {
    LogLevel level;
    std::string text;
  };

  LogHistory();
  LogHistory(const LogHistory&) = delete;
  ~LogHistory();

  // All the lines, newest first; none when nothing was logged since the last call.
  std::optional<std::vector<Line>> LinesIfChanged();

 private:
  void Add(LogLevel level, std::string_view text);

  std::mutex mutex;
  std::deque<Line> lines;
  bool changed = false;
  EngineLog::Sink previous;
};

}  // namespace tez
