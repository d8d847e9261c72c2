/*
 * Tunes a chain puzzle with one row of constants for each of its fifty levels. A row sets the
 * palette the links are drawn from, the length of the chain and how it continues after the bad
 * link.
 */
#pragma once

namespace tez::game043 {

struct DifficultyLevelData {
  // Picks the palette. Its number of shapes also bounds the colour index, so it needs at least as
  // many colours as shapes, and at least three of each: from index 0, StepFrom draws from 1 to
  // count - 2, which is empty for two.
  int modelList;
  // The bad link is drawn from index 1 to numOfObjects - 2, so it is neither first nor last. With
  // 4 pieces it is the second or the third; fewer than 3 would leave no place for it.
  int numOfObjects;
  // These two are not read.
  int numOfMisleads;
  int puzzleComplexity;
  // The chain goes on from the bad link, rather than as if that were not there.
  bool masterLevel;
};

// From row 26 on masterLevel stays true, and from row 43 on the fields that are read no longer
// change.
inline constexpr DifficultyLevelData kLevels[] = {
    {9, 4, 1, 0, false},    // 1
    {9, 5, 1, 1, true},     // 2
    {9, 6, 1, 0, true},     // 3
    {16, 7, 1, 1, false},   // 4
    {16, 8, 3, 2, false},   // 5
    {16, 8, 4, 0, true},    // 6
    {16, 9, 4, 1, false},   // 7
    {16, 9, 4, 2, true},    // 8
    {25, 10, 4, 0, false},  // 9
    {25, 10, 4, 1, true},   // 10
    {25, 11, 4, 2, false},  // 11
    {25, 11, 4, 0, true},   // 12
    {25, 12, 4, 1, false},  // 13
    {25, 12, 4, 2, true},   // 14
    {36, 13, 5, 0, false},  // 15
    {36, 13, 5, 1, true},   // 16
    {36, 14, 5, 2, false},  // 17
    {36, 14, 5, 0, true},   // 18
    {36, 15, 5, 1, false},  // 19
    {36, 15, 5, 2, true},   // 20
    {36, 16, 5, 0, false},  // 21
    {36, 16, 5, 1, true},   // 22
    {36, 17, 5, 2, false},  // 23
    {36, 17, 6, 0, true},   // 24
    {36, 18, 6, 1, false},  // 25
    {36, 18, 6, 2, true},   // 26
    {49, 19, 6, 0, true},   // 27
    {49, 19, 6, 1, true},   // 28
    {49, 20, 6, 2, true},   // 29
    {49, 20, 7, 0, true},   // 30
    {49, 21, 7, 1, true},   // 31
    {49, 21, 7, 2, true},   // 32
    {49, 22, 8, 0, true},   // 33
    {49, 22, 8, 1, true},   // 34
    {49, 23, 8, 2, true},   // 35
    {64, 23, 8, 0, true},   // 36
    {64, 24, 8, 1, true},   // 37
    {64, 24, 8, 2, true},   // 38
    {64, 25, 9, 0, true},   // 39
    {64, 25, 9, 1, true},   // 40
    {64, 26, 9, 2, true},   // 41
    {64, 26, 10, 0, true},  // 42
    {64, 27, 10, 1, true},  // 43
    {64, 27, 10, 2, true},  // 44
    {64, 27, 11, 0, true},  // 45
    {64, 27, 11, 1, true},  // 46
    {64, 27, 11, 2, true},  // 47
    {64, 27, 12, 0, true},  // 48
    {64, 27, 12, 1, true},  // 49
    {64, 27, 12, 2, true},  // 50
};

}  // namespace tez::game043
