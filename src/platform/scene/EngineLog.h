#pragma once

#include <functional>
#include <string_view>

namespace tez {

#ifdef TEZ_DEBUG_BUILD
inline constexpr bool kIsDebugBuild = true;
#else
inline constexpr bool kIsDebugBuild = false;
#endif

enum class LogLevel { Info, Warning, Error, Exception };

// Where log lines end up: standard error unless a sink is set. In a release build, standard error gets only warnings
// and worse. Safe to call from any thread.
namespace EngineLog {

using Sink = std::function<void(LogLevel, std::string_view line)>;

void Write(LogLevel level, std::string_view line);
// Returns the sink that was in place.
Sink SetSink(Sink sink);

}  // namespace EngineLog
}  // namespace tez
