#pragma once

namespace tez::game015 {

struct DifficultyLevelData {
  int totalPieces;
  int numExits;
  // The clearance between a person and an exit starts at this, and grows by `incrementalDistance`.
  float minDistanceToExit;
  // Not used.
  float minDistanceBetweenPieces;
  float incrementalDistance;
};

// Higher levels play the last row.
inline constexpr DifficultyLevelData kLevels[] = {
    {2, 1, 0.5f, 1.0f, 1.0f},    // 1
    {3, 1, 0.5f, 1.0f, 1.0f},    // 2
    {4, 1, 0.5f, 1.0f, 1.0f},    // 3
    {5, 1, 0.5f, 1.0f, 0.5f},    // 4
    {6, 1, 0.5f, 1.0f, 0.5f},    // 5
    {3, 2, 0.5f, 1.0f, 1.0f},    // 6
    {4, 2, 0.5f, 1.0f, 0.5f},    // 7
    {5, 2, 0.5f, 1.0f, 0.3f},    // 8
    {6, 2, 0.5f, 1.0f, 0.3f},    // 9
    {7, 1, 0.5f, 1.0f, 0.3f},    // 10
    {7, 1, 0.5f, 1.0f, 0.5f},    // 11
    {8, 1, 0.5f, 1.0f, 0.3f},    // 12
    {8, 1, 0.5f, 1.0f, 0.25f},   // 13
    {9, 1, 0.5f, 1.0f, 0.25f},   // 14
    {9, 1, 0.5f, 1.0f, 0.25f},   // 15
    {10, 1, 0.5f, 1.0f, 0.3f},   // 16
    {10, 1, 0.5f, 1.0f, 0.3f},   // 17
    {7, 2, 0.5f, 1.0f, 0.15f},   // 18
    {7, 2, 0.5f, 1.0f, 0.1f},    // 19
    {8, 2, 0.5f, 1.0f, 0.15f},   // 20
    {8, 2, 0.5f, 1.0f, 0.1f},    // 21
    {9, 2, 0.5f, 1.0f, 0.15f},   // 22
    {9, 2, 0.5f, 1.0f, 0.1f},    // 23
    {10, 2, 0.5f, 1.0f, 0.1f},   // 24
    {10, 2, 0.5f, 1.0f, 0.05f},  // 25
};

}  // namespace tez::game015
