#include "devtools/testing/LogHistory.h"

#include <utility>

namespace tez {

LogHistory::LogHistory() {
  // A worker that logs meanwhile waits here until there is a sink to pass its line on to.
  const std::scoped_lock lock(mutex);
  previous = EngineLog::SetSink([this](LogLevel level, std::string_view text) { Add(level, text); });
}

LogHistory::~LogHistory() { EngineLog::SetSink(previous); }

void LogHistory::Add(LogLevel level, std::string_view text) {
  const std::scoped_lock lock(mutex);
  previous(level, text);
  lines.push_front({level, std::string(text)});
  if (lines.size() > kCapacity) lines.pop_back();
  changed = true;
}

std::optional<std::vector<LogHistory::Line>> LogHistory::LinesIfChanged() {
  const std::scoped_lock lock(mutex);
  if (!std::exchange(changed, false)) return std::nullopt;
  return std::vector(lines.begin(), lines.end());
}

}  // namespace tez
