/*
 * Sets the difficulty of fifty levels, one row each: how many objects to remember and for how
 * long, how many lines to choose from, and how far a wrong line strays from the set. Every row
 * draws eight looks, and the game splits them into the set and the strangers. Fewer strangers per
 * line make a wrong line harder to tell from the right one.
 */
#pragma once

namespace tez::game034 {

struct DifficultyLevelData {
  // Also the length of every line, as a wrong line swaps misleadPerColumn of these for strangers.
  // It must stay below modelList so that strangers are left: 8 looks less 6 leave 2.
  int memorableObjects;
  // Counts the right line too, so 4 means three wrong ones. The names of the lines run out after
  // four.
  int totalButtons;
  // The strangers in each wrong line.
  int misleadPerColumn;
  // The looks to remember and the strangers together.
  int modelList;
  // Unlike the counts, the two flags shape the looks themselves; every row sets at least one of
  // them.
  bool varietyInColor;
  bool varietyInShape;
  // In seconds. An eighth of it passes again between hiding the set and showing the lines: 4.0
  // gives a gap of 0.5.
  float memorizeTime;
};

inline constexpr DifficultyLevelData kLevels[] = {
    {3, 2, 2, 8, true, false, 3.5f},   // 1
    {3, 2, 1, 8, false, true, 3.5f},   // 2
    {3, 2, 1, 8, true, true, 3.5f},    // 3
    {3, 3, 1, 8, true, false, 3.5f},   // 4
    {3, 3, 1, 8, false, true, 3.5f},   // 5
    {3, 3, 1, 8, true, true, 3.5f},    // 6
    {4, 2, 2, 8, true, false, 3.75f},  // 7
    {4, 2, 2, 8, false, true, 3.75f},  // 8
    {4, 2, 2, 8, true, true, 3.75f},   // 9
    {4, 2, 1, 8, true, true, 3.75f},   // 10
    {4, 3, 2, 8, true, false, 3.7f},   // 11
    {4, 3, 2, 8, false, true, 3.7f},   // 12
    {4, 3, 2, 8, true, true, 3.7f},    // 13
    {4, 3, 1, 8, true, true, 3.6f},    // 14
    {4, 3, 1, 8, true, true, 3.5f},    // 15
    {4, 4, 2, 8, true, false, 3.6f},   // 16
    {4, 4, 2, 8, false, true, 3.6f},   // 17
    {4, 4, 2, 8, true, true, 3.6f},    // 18
    {4, 4, 1, 8, true, true, 3.5f},    // 19
    {4, 4, 1, 8, true, true, 3.4f},    // 20
    {5, 3, 2, 8, true, false, 4.0f},   // 21
    {5, 3, 1, 8, true, false, 4.0f},   // 22
    {5, 3, 1, 8, true, false, 3.9f},   // 23
    {5, 3, 2, 8, false, true, 4.0f},   // 24
    {5, 3, 1, 8, false, true, 4.0f},   // 25
    {5, 3, 1, 8, false, true, 3.9f},   // 26
    {5, 3, 2, 8, true, true, 4.0f},    // 27
    {5, 3, 2, 8, true, true, 4.0f},    // 28
    {5, 3, 1, 8, true, true, 3.9f},    // 29
    {5, 3, 1, 8, true, true, 4.0f},    // 30
    {5, 4, 1, 8, true, false, 4.0f},   // 31
    {5, 4, 1, 8, false, true, 4.0f},   // 32
    {5, 4, 1, 8, true, false, 3.9f},   // 33
    {5, 4, 1, 8, false, true, 4.0f},   // 34
    {5, 4, 1, 8, false, true, 3.9f},   // 35
    {5, 4, 1, 8, true, true, 4.0f},    // 36
    {5, 4, 1, 8, true, true, 4.0f},    // 37
    {5, 4, 1, 8, true, true, 3.9f},    // 38
    {5, 4, 1, 8, true, true, 4.0f},    // 39
    {5, 4, 1, 8, true, true, 3.9f},    // 40
    {6, 4, 1, 8, true, false, 4.6f},   // 41
    {6, 4, 1, 8, false, true, 4.6f},   // 42
    {6, 4, 1, 8, true, false, 4.5f},   // 43
    {6, 4, 1, 8, false, true, 4.5f},   // 44
    {6, 4, 1, 8, true, false, 4.5f},   // 45
    {6, 4, 1, 8, false, true, 4.5f},   // 46
    {6, 4, 1, 8, true, true, 4.5f},    // 47
    {6, 4, 1, 8, true, true, 4.5f},    // 48
    {6, 4, 1, 8, true, true, 4.5f},    // 49
    {6, 4, 1, 8, true, true, 4.4f},    // 50
};

}  // namespace tez::game034
