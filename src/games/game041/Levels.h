/*
 * Tunes a game of remembered places with one row of constants for each of its fifty levels. A row
 * sets how many pieces are shown and for how long, and one scale that decides both how large the
 * hidden pieces grow and which grid they stand on. Count and scale therefore have to be changed
 * together.
 */
#pragma once

namespace tez::game041 {

struct DifficultyLevelData {
  // Must not exceed the cells of the grid that forgivenessSize selects. The coarsest, 2 by 4, is
  // used from a scale of 1.3 up, where the rows go no higher than 6 pieces.
  int numOfMemorableObjects;
  // The scale of the unseen hit areas. The smaller it is, the finer the grid.
  float forgivenessSize;
  // Each row sets at least one of this and the next, so that the pieces have a trait to differ in.
  bool varietyInColors;
  bool varietyInShapes;
  // Seconds the pieces stay in view. The pauses that follow are shares of it, a half and then a
  // quarter, so 1.5 here means 1.5 + 0.75 + 0.375 = 2.625 seconds before the question is put.
  float memorizeTime;
  // Not read.
  float presenceDuration;
};

// Whenever the count goes up, the scale jumps back up to soften the step, then falls again row by
// row: row 25 has 6 pieces at 1.25, row 26 has 7 at 1.29. Only row 50 is small enough for the
// finest grid.
inline constexpr DifficultyLevelData kLevels[] = {
    {2, 1.5f, false, true, 1.5f, 1.5f},    // 1
    {2, 1.45f, true, false, 1.5f, 1.5f},   // 2
    {2, 1.4f, true, true, 1.5f, 1.5f},     // 3
    {3, 1.5f, true, false, 2.0f, 1.25f},   // 4
    {3, 1.45f, true, false, 1.5f, 1.25f},  // 5
    {3, 1.4f, true, true, 2.0f, 1.5f},     // 6
    {3, 1.35f, true, true, 1.5f, 1.5f},    // 7
    {4, 1.5f, false, true, 2.5f, 1.25f},   // 8
    {4, 1.45f, false, true, 2.0f, 1.25f},  // 9
    {4, 1.4f, true, true, 2.5f, 1.5f},     // 10
    {4, 1.35f, true, true, 2.0f, 1.5f},    // 11
    {5, 1.45f, true, false, 2.5f, 1.15f},  // 12
    {5, 1.4f, true, false, 2.25f, 1.15f},  // 13
    {5, 1.36f, true, false, 2.0f, 1.15f},  // 14
    {5, 1.33f, true, true, 3.0f, 1.5f},    // 15
    {5, 1.3f, true, true, 3.0f, 1.5f},     // 16
    {6, 1.33f, true, false, 3.0f, 1.05f},  // 17
    {6, 1.32f, true, false, 3.0f, 1.05f},  // 18
    {6, 1.31f, true, false, 4.0f, 1.05f},  // 19
    {6, 1.3f, false, true, 4.0f, 1.5f},    // 20
    {6, 1.29f, true, false, 5.0f, 1.5f},   // 21
    {6, 1.28f, true, true, 5.0f, 1.5f},    // 22
    {6, 1.27f, true, true, 6.0f, 1.5f},    // 23
    {6, 1.26f, true, true, 6.0f, 1.5f},    // 24
    {6, 1.25f, true, true, 6.0f, 1.5f},    // 25
    {7, 1.29f, true, true, 5.0f, 1.6f},    // 26
    {7, 1.28f, true, true, 5.0f, 1.7f},    // 27
    {7, 1.27f, true, true, 6.0f, 1.8f},    // 28
    {7, 1.26f, true, true, 6.0f, 1.9f},    // 29
    {7, 1.25f, true, true, 6.0f, 2.0f},    // 30
    {7, 1.24f, true, true, 5.0f, 2.0f},    // 31
    {7, 1.23f, true, true, 5.0f, 2.0f},    // 32
    {7, 1.22f, true, true, 6.0f, 2.0f},    // 33
    {7, 1.21f, true, true, 6.0f, 2.0f},    // 34
    {7, 1.2f, true, true, 6.0f, 2.0f},     // 35
    {8, 1.29f, true, true, 5.0f, 2.0f},    // 36
    {8, 1.28f, true, true, 5.0f, 2.0f},    // 37
    {8, 1.27f, true, true, 6.0f, 2.0f},    // 38
    {8, 1.26f, true, true, 6.0f, 2.0f},    // 39
    {8, 1.25f, true, true, 6.0f, 2.0f},    // 40
    {8, 1.24f, true, true, 5.0f, 2.5f},    // 41
    {8, 1.23f, true, true, 5.0f, 2.5f},    // 42
    {8, 1.22f, true, true, 6.0f, 2.5f},    // 43
    {8, 1.21f, true, true, 6.0f, 2.5f},    // 44
    {8, 1.2f, true, true, 6.0f, 2.5f},     // 45
    {8, 1.19f, true, true, 5.0f, 2.5f},    // 46
    {8, 1.18f, true, true, 5.0f, 2.5f},    // 47
    {8, 1.17f, true, true, 6.0f, 2.5f},    // 48
    {8, 1.16f, true, true, 6.0f, 2.5f},    // 49
    {8, 1.15f, true, true, 6.0f, 2.5f},    // 50
};

}  // namespace tez::game041
