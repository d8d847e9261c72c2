/*
 * Holds the constants of a game's fifty levels, one row each, fixed at compile time. The rows are
 * filled by position, so swapping two fields of the same type would still compile and silently
 * change every level. The unread columns also have to keep their place in each row for as long as
 * the fields exist.
 */
#pragma once

namespace tez::game045 {

struct DifficultyLevelData {
  int modelList;
  // Not read.
  int numOfVisibleObjects;
  // Never falls up to row 35, then drops from 15 to 10 at row 36, where modelList goes from 49 to
  // 64, and climbs again to 20.
  int numOfRelations;
  int numOfMisleads;
  // Not read.
  bool masterLevel;
};

// Relations and misleads together never pass 30. Rows 43 to 50 hold that sum and trade one for the
// other, from 13 + 17 to 20 + 10.
inline constexpr DifficultyLevelData kLevels[] = {
    {9, 2, 2, 1, false},     // 1
    {16, 3, 3, 2, true},     // 2
    {16, 3, 3, 3, true},     // 3
    {16, 4, 4, 3, false},    // 4
    {25, 4, 5, 4, false},    // 5
    {25, 4, 6, 5, true},     // 6
    {25, 4, 6, 6, false},    // 7
    {25, 4, 7, 7, true},     // 8
    {36, 5, 8, 7, false},    // 9
    {36, 5, 8, 8, true},     // 10
    {36, 5, 9, 9, false},    // 11
    {36, 5, 9, 10, true},    // 12
    {36, 5, 10, 11, false},  // 13
    {36, 5, 10, 12, true},   // 14
    {49, 6, 10, 10, false},  // 15
    {49, 6, 10, 11, true},   // 16
    {49, 6, 11, 10, false},  // 17
    {49, 6, 11, 11, true},   // 18
    {49, 6, 11, 12, false},  // 19
    {49, 6, 11, 13, true},   // 20
    {49, 6, 12, 11, false},  // 21
    {49, 6, 12, 12, true},   // 22
    {49, 7, 12, 13, false},  // 23
    {49, 7, 12, 14, true},   // 24
    {49, 7, 13, 11, false},  // 25
    {49, 7, 13, 12, true},   // 26
    {49, 7, 13, 13, true},   // 27
    {49, 7, 13, 14, true},   // 28
    {49, 7, 14, 10, true},   // 29
    {49, 7, 14, 11, true},   // 30
    {49, 7, 14, 12, true},   // 31
    {49, 7, 14, 13, true},   // 32
    {49, 7, 15, 11, true},   // 33
    {49, 7, 15, 12, true},   // 34
    {49, 7, 15, 13, true},   // 35
    {64, 7, 10, 16, true},   // 36
    {64, 7, 10, 17, true},   // 37
    {64, 7, 10, 18, true},   // 38
    {64, 7, 10, 19, true},   // 39
    {64, 7, 10, 20, true},   // 40
    {64, 7, 11, 15, true},   // 41
    {64, 7, 12, 16, true},   // 42
    {64, 7, 13, 17, true},   // 43
    {64, 7, 14, 16, true},   // 44
    {64, 7, 15, 15, true},   // 45
    {64, 7, 16, 14, true},   // 46
    {64, 7, 17, 13, true},   // 47
    {64, 7, 18, 12, true},   // 48
    {64, 7, 19, 11, true},   // 49
    {64, 7, 20, 10, true},   // 50
};

}  // namespace tez::game045
