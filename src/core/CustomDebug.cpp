/*
 * Stamps log lines with the time of day and hands them to the engine's log; exceptions go there
 * unstamped.
 */
#include "core/CustomDebug.h"

#include "platform/scene/Engine.h"

namespace tez::CustomDebug {

std::string getTimestamp() {
  using namespace std::chrono;
  // Lines may be logged before there is an engine, so a temporary clock then tells the time.
  const UtcTime now = Engine::Exists() ? UtcNow() : Clock(std::nullopt).UtcNow();
  const hh_mm_ss time(floor<milliseconds>(now - floor<days>(now)));
  return fmt::format("{:02}:{:02}:{:02}.{:03}: ", time.hours().count(), time.minutes().count(), time.seconds().count(),
                     time.subseconds().count());
}

void Write(LogLevel level, fmt::string_view format, fmt::format_args arguments) {
  EngineLog::Write(level, getTimestamp() + fmt::vformat(format, arguments));
}

void LogException(const std::exception& exception) { EngineLog::Write(LogLevel::Exception, exception.what()); }

}  // namespace tez::CustomDebug
