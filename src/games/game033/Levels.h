/*
 * Sets the difficulty of fifty levels, one row each: how many looks stand on both sides of the
 * board and how many stand on one side only. The game draws one distinct look for each pair and
 * each single object, then deals them out to the two sides. The question asks for numOfMisleads
 * right taps.
 */
#pragma once

namespace tez::game033 {

struct DifficultyLevelData {
  // These two are not read.
  bool varietyInColors;
  // As the flags are not read, rows that differ only in them play alike, such as 9 and 10.
  bool varietyInShapes;
  // Each pair puts one object on either side, so the board holds twice this number plus
  // numOfMisleads: 8 pairs and 9 single objects in row 50 make 25, drawn from 17 looks.
  int numOfPairs;
  // The objects without a twin: the ones to tap.
  int numOfMisleads;
};

inline constexpr DifficultyLevelData kLevels[] = {
    {true, true, 2, 1},   // 1
    {true, false, 2, 2},  // 2
    {false, true, 3, 2},  // 3
    {true, true, 3, 2},   // 4
    {true, true, 3, 3},   // 5
    {true, true, 4, 3},   // 6
    {true, false, 4, 3},  // 7
    {true, false, 4, 4},  // 8
    {true, false, 5, 3},  // 9
    {false, true, 5, 3},  // 10
    {false, true, 5, 3},  // 11
    {false, true, 5, 4},  // 12
    {true, true, 5, 4},   // 13
    {true, true, 5, 4},   // 14
    {true, true, 5, 5},   // 15
    {true, false, 5, 5},  // 16
    {true, false, 5, 5},  // 17
    {false, true, 5, 6},  // 18
    {true, false, 5, 6},  // 19
    {true, false, 5, 6},  // 20
    {false, true, 6, 3},  // 21
    {true, false, 6, 3},  // 22
    {true, false, 6, 4},  // 23
    {false, true, 6, 4},  // 24
    {true, false, 6, 4},  // 25
    {true, false, 6, 5},  // 26
    {false, true, 6, 5},  // 27
    {true, false, 6, 6},  // 28
    {true, false, 6, 6},  // 29
    {false, true, 6, 6},  // 30
    {true, false, 6, 7},  // 31
    {true, false, 6, 7},  // 32
    {false, true, 6, 7},  // 33
    {true, false, 7, 6},  // 34
    {true, false, 7, 6},  // 35
    {false, true, 7, 6},  // 36
    {true, false, 7, 7},  // 37
    {true, false, 7, 7},  // 38
    {false, true, 7, 7},  // 39
    {true, false, 6, 8},  // 40
    {true, false, 6, 8},  // 41
    {false, true, 6, 8},  // 42
    {true, true, 7, 8},   // 43
    {true, true, 7, 8},   // 44
    {true, true, 7, 8},   // 45
    {true, true, 8, 6},   // 46
    {true, true, 8, 7},   // 47
    {true, true, 8, 8},   // 48
    {true, true, 8, 8},   // 49
    {true, true, 8, 9},   // 50
};

}  // namespace tez::game033
