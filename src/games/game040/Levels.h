/*
 * Tunes a memory game with one row of constants for each of its fifty levels. BeginQuestion hands
 * the controller a row, which sets how many looks are drawn, how they are split between the group
 * and the intruders, and how long each wait lasts. The looks are drawn once a question, so its
 * intruders all come from the same leftover set.
 */
#pragma once

namespace tez::game040 {

// modelList has to exceed memorableObjects, or no look is left for an intruder. Row 1 draws 8
// looks, keeps 2 for the group and leaves 6.
struct DifficultyLevelData {
  int memorableObjects;
  // The right taps that complete a question. Looks may come again among the intruders, so this can
  // exceed the leftover looks: row 16 asks for 7 with only 4 left over.
  int totalIntruders;
  // The looks of the group and those open to intruders together.
  int modelList;
  bool varietyInColor;
  bool varietyInShape;
  // Seconds, before the difficulty's share, to learn the group and to find each intruder.
  float memorizeTime;
};

// Rows 36 to 40 repeat rows 31 to 35 with half a second less, and rows 46 to 50 cut only the time,
// a tenth each.
inline constexpr DifficultyLevelData kLevels[] = {
    {2, 3, 8, true, false, 3.5f},  // 1
    {2, 3, 8, false, true, 3.5f},  // 2
    {2, 3, 8, true, true, 3.5f},   // 3
    {3, 3, 8, true, false, 3.5f},  // 4
    {3, 3, 8, false, true, 3.5f},  // 5
    {3, 4, 8, true, false, 3.5f},  // 6
    {3, 4, 8, false, true, 3.5f},  // 7
    {3, 5, 8, true, false, 3.5f},  // 8
    {3, 5, 8, false, true, 3.5f},  // 9
    {4, 3, 8, true, false, 4.0f},  // 10
    {4, 3, 8, false, true, 4.0f},  // 11
    {4, 3, 8, false, true, 4.0f},  // 12
    {4, 4, 8, false, true, 4.0f},  // 13
    {4, 5, 8, false, true, 4.0f},  // 14
    {4, 6, 8, false, true, 4.0f},  // 15
    {4, 7, 8, false, true, 4.0f},  // 16
    {3, 3, 8, true, true, 3.5f},   // 17
    {3, 4, 8, true, true, 3.5f},   // 18
    {3, 5, 8, true, true, 3.5f},   // 19
    {4, 3, 9, true, true, 4.0f},   // 20
    {4, 3, 13, true, true, 4.0f},  // 21
    {4, 4, 13, true, true, 4.0f},  // 22
    {4, 5, 13, true, true, 4.0f},  // 23
    {4, 6, 13, true, true, 4.0f},  // 24
    {4, 7, 13, true, true, 4.0f},  // 25
    {5, 3, 20, true, true, 4.5f},  // 26
    {5, 4, 20, true, true, 4.5f},  // 27
    {5, 5, 20, true, true, 4.5f},  // 28
    {5, 6, 20, true, true, 4.5f},  // 29
    {5, 7, 20, true, true, 4.5f},  // 30
    {6, 3, 20, true, true, 5.0f},  // 31
    {6, 4, 20, true, true, 5.0f},  // 32
    {6, 5, 20, true, true, 5.0f},  // 33
    {6, 6, 20, true, true, 5.0f},  // 34
    {6, 7, 20, true, true, 5.0f},  // 35
    {6, 3, 20, true, true, 4.5f},  // 36
    {6, 4, 20, true, true, 4.5f},  // 37
    {6, 5, 20, true, true, 4.5f},  // 38
    {6, 6, 20, true, true, 4.5f},  // 39
    {6, 7, 20, true, true, 4.5f},  // 40
    {7, 3, 20, true, true, 5.5f},  // 41
    {7, 4, 20, true, true, 5.5f},  // 42
    {7, 5, 20, true, true, 5.5f},  // 43
    {7, 6, 20, true, true, 5.5f},  // 44
    {7, 7, 20, true, true, 5.5f},  // 45
    {7, 7, 20, true, true, 5.4f},  // 46
    {7, 7, 20, true, true, 5.3f},  // 47
    {7, 7, 20, true, true, 5.2f},  // 48
    {7, 7, 20, true, true, 5.1f},  // 49
    {7, 7, 20, true, true, 5.0f},  // 50
};

}  // namespace tez::game040
