#pragma once

#include <filesystem>

// Each of these prints its figures. It is given a data directory with a year of play, which it may change, and a
// process of its own.
namespace tez {

// These launch the game's own program.
void MeasureStart(const std::filesystem::path& dataDir);
void MeasureIdling(const std::filesystem::path& dataDir);
// In a real window on a display server of its own, with the renderer that the game chooses.
void MeasureVirtualDisplayMemory(const std::filesystem::path& dataDir);

void MeasureFrames(const std::filesystem::path& dataDir);
void MeasureTaps(const std::filesystem::path& dataDir);
void MeasurePeakMemory(const std::filesystem::path& dataDir);
void MeasureMemoryGrowth(const std::filesystem::path& dataDir);
// Both sound lines, with a sound server of its own.
void MeasureSound(const std::filesystem::path& dataDir);

}  // namespace tez
