/*
 * Passes each line to the current sink under one lock, so a sink serves one thread at a time.
 */
#include "platform/scene/EngineLog.h"

#include <fmt/core.h>

#include <cstdio>
#include <mutex>
#include <utility>

namespace tez::EngineLog {
namespace {

void WriteToStandardError(LogLevel level, std::string_view line) {
  if (!kIsDebugBuild && level == LogLevel::Info) return;
  // In the order of LogLevel, whose value is the index.
  constexpr const char* kPrefixes[] = {"", "warning: ", "error: ", "exception: "};
  std::fputs(fmt::format("{}{}\n", kPrefixes[static_cast<int>(level)], line).c_str(), stderr);
}

// Recursive, so that a sink may itself write a line.
std::recursive_mutex mutex;
Sink currentSink = WriteToStandardError;

}  // namespace

void Write(LogLevel level, std::string_view line) {
  const std::scoped_lock lock(mutex);
  currentSink(level, line);
}

Sink SetSink(Sink sink) {
  const std::scoped_lock lock(mutex);
  return std::exchange(currentSink, std::move(sink));
}

}  // namespace tez::EngineLog
