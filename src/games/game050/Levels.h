/*
 * Holds the difficulty table of the game about two parents and their child. A row sets the looks
 * to draw from, how many wrong pieces join the child in the box, and how those are picked. Level
 * 50 fills the box with 41 + 1 = 42 pieces.
 */
#pragma once

namespace tez::game050 {

struct DifficultyLevelData {
  int modelList;
  // Misleads are drawn one by one and may repeat a look, so this number can exceed the count of
  // different looks available.
  int numOfMisleads;
  // Every mislead takes after a parent, and more than half of them tend to be a parent's double.
  bool masterLevel;
};

// The misleads drop back just twice, from 12 to 10 at level 15 and from 28 to 27 at level 36, both
// times as the model list grows.
inline constexpr DifficultyLevelData kLevels[] = {
    {9, 1, false},    // 1
    {9, 2, true},     // 2
    {9, 3, true},     // 3
    {9, 4, false},    // 4
    {16, 4, false},   // 5
    {16, 5, true},    // 6
    {16, 6, true},    // 7
    {16, 7, true},    // 8
    {25, 7, false},   // 9
    {25, 8, true},    // 10
    {25, 9, false},   // 11
    {25, 10, true},   // 12
    {25, 11, false},  // 13
    {25, 12, true},   // 14
    {36, 10, false},  // 15
    {36, 11, true},   // 16
    {36, 13, false},  // 17
    {36, 14, true},   // 18
    {36, 15, false},  // 19
    {36, 16, true},   // 20
    {36, 17, false},  // 21
    {36, 17, true},   // 22
    {36, 18, false},  // 23
    {49, 18, true},   // 24
    {49, 19, false},  // 25
    {49, 19, true},   // 26
    {49, 20, true},   // 27
    {49, 21, true},   // 28
    {49, 22, true},   // 29
    {49, 23, true},   // 30
    {49, 24, true},   // 31
    {49, 25, true},   // 32
    {49, 26, true},   // 33
    {49, 27, true},   // 34
    {49, 28, true},   // 35
    {64, 27, true},   // 36
    {64, 28, true},   // 37
    {64, 29, true},   // 38
    {64, 30, true},   // 39
    {64, 31, true},   // 40
    {64, 32, true},   // 41
    {64, 33, true},   // 42
    {64, 34, true},   // 43
    {64, 35, true},   // 44
    {64, 36, true},   // 45
    {64, 37, true},   // 46
    {64, 38, true},   // 47
    {64, 39, true},   // 48
    {64, 40, true},   // 49
    {64, 41, true},   // 50
};

}  // namespace tez::game050
