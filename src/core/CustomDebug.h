#pragma once

#include <fmt/core.h>

#include <exception>
#include <string>
#include <string_view>

#include "platform/scene/EngineLog.h"

// The game's log. Lines are fmt format strings; they are stamped with the UTC time and exist in debug builds only.
namespace tez::CustomDebug {

inline constexpr bool isDebugBuild = kIsDebugBuild;

// "HH:mm:ss.fff: "
std::string getTimestamp();
void Write(LogLevel level, fmt::string_view format, fmt::format_args arguments);

template <class... Args>
void Log(fmt::format_string<const Args&...> format, const Args&... args) {
  if constexpr (isDebugBuild) Write(LogLevel::Info, format, fmt::make_format_args(args...));
}

template <class... Args>
void LogWarning(fmt::format_string<const Args&...> format, const Args&... args) {
  if constexpr (isDebugBuild) Write(LogLevel::Warning, format, fmt::make_format_args(args...));
}

template <class... Args>
void LogError(fmt::format_string<const Args&...> format, const Args&... args) {
  if constexpr (isDebugBuild) Write(LogLevel::Error, format, fmt::make_format_args(args...));
}

// Written in every build, without a stamp.
void LogException(const std::exception& exception);

}  // namespace tez::CustomDebug
