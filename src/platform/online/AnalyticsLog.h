#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace tez {

using AnalyticsValue = std::variant<std::string, int, bool>;
using AnalyticsParameters = std::vector<std::pair<std::string, AnalyticsValue>>;

// Where every analytics sink ends: a file in the data directory with one JSON line per event and sink. Nothing leaves
// the device.
namespace AnalyticsLog {

// A file that would grow beyond this loses its older half.
inline constexpr std::uintmax_t kMaxBytes = 256 * 1024;

std::filesystem::path Path();
// An event that cannot be written is dropped.
void Append(std::string_view sink, std::string_view event, const AnalyticsParameters& parameters);

}  // namespace AnalyticsLog
}  // namespace tez
