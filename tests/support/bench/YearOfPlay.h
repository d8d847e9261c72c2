#pragma once

#include <filesystem>

namespace tez {

inline constexpr int kMeasuredLevel = 50;

// Fills the directory as a player with an anonymous account leaves it after a year, up to yesterday, of a daily
// training and a few single games. Every game is at kMeasuredLevel.
void WriteYearOfPlay(const std::filesystem::path& dataDir);

}  // namespace tez
