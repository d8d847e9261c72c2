#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "platform/scene/Clock.h"

namespace tez {

// The day from which stored dates count their ticks. As a date it means "not set".
inline constexpr UtcTime kTickEpoch = std::chrono::sys_days(std::chrono::year(1) / 1 / 1);

// "2025-03-12T08:30:05.25": the UTC reading without a zone, with as many decimals as it needs.
std::string ToIsoText(UtcTime time);
// "2025-03-12 08:30:05"
std::string ToSqlText(UtcTime time);
// "03/12/2025 08:30:05"
std::string ToReadableText(UtcTime time);

// Reads the ISO and SQL forms, or a date alone. A time without "Z" or an offset is UTC.
std::optional<UtcTime> ParseDateTime(std::string_view text);

}  // namespace tez
