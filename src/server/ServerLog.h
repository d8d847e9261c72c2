/*
 * Stamps a line with the UTC time and writes it whole with one fputs.
 */
#pragma once

#include <fmt/chrono.h>

#include <cstdio>
#include <ctime>
#include <string_view>

namespace tez {

inline void WriteServerLog(std::string_view line) {
  std::fputs(fmt::format("{:%FT%TZ} {}\n", fmt::gmtime(std::time(nullptr)), line).c_str(), stderr);
}

}  // namespace tez
