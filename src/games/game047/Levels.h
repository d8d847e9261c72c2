/*
 * Holds the difficulty table of the chain game. The controller hands it to BeginQuestion, takes a
 * palette by the row's first number and builds a chain from its two piece counts. Level 1 gives 2
 * + 2 - 1 = 3 links, and level 50 gives the longest chain, 8 + 19 - 1 = 26.
 */
#pragma once

namespace tez::game047 {

struct DifficultyLevelData {
  // Must hold a shape and a colour for each piece to tap.
  int modelList;
  // Not read.
  int numOfBasicMislead;
  // Each of these pieces takes the next unused shape and colour of the shuffled palette. There
  // must be at least 1, because a chain opens with such a piece and the repeats need an earlier
  // one to copy from.
  int numOfGoodObjects;
  // One more than the chain holds.
  int numOfBadObjects;
  // Not read.
  bool masterLevel;
};

// A rise in good pieces often comes with a drop in bad ones, as from 5 and 10 at level 16 to 6 and
// 4 at level 17.
inline constexpr DifficultyLevelData kLevels[] = {
    {9, 2, 2, 2, false},    // 1
    {16, 3, 3, 2, true},    // 2
    {16, 3, 3, 3, true},    // 3
    {16, 4, 3, 4, false},   // 4
    {25, 4, 4, 3, false},   // 5
    {25, 4, 4, 4, true},    // 6
    {25, 4, 4, 5, false},   // 7
    {25, 4, 4, 6, true},    // 8
    {36, 5, 5, 3, false},   // 9
    {36, 5, 5, 4, true},    // 10
    {36, 5, 5, 5, false},   // 11
    {36, 5, 5, 6, true},    // 12
    {36, 5, 5, 7, false},   // 13
    {36, 5, 5, 8, true},    // 14
    {49, 6, 5, 9, false},   // 15
    {49, 6, 5, 10, true},   // 16
    {49, 6, 6, 4, false},   // 17
    {49, 6, 6, 5, true},    // 18
    {49, 6, 6, 6, false},   // 19
    {49, 6, 6, 7, true},    // 20
    {49, 6, 6, 8, false},   // 21
    {49, 7, 6, 9, true},    // 22
    {49, 7, 6, 10, false},  // 23
    {49, 7, 6, 11, true},   // 24
    {49, 7, 7, 4, false},   // 25
    {49, 7, 7, 5, true},    // 26
    {49, 7, 7, 6, true},    // 27
    {49, 7, 7, 7, true},    // 28
    {49, 7, 7, 8, true},    // 29
    {49, 7, 7, 9, true},    // 30
    {49, 7, 7, 10, true},   // 31
    {49, 7, 7, 11, true},   // 32
    {49, 7, 7, 12, true},   // 33
    {49, 7, 7, 13, true},   // 34
    {64, 7, 8, 4, true},    // 35
    {64, 8, 8, 5, true},    // 36
    {64, 8, 8, 6, true},    // 37
    {64, 8, 8, 7, true},    // 38
    {64, 8, 8, 8, true},    // 39
    {64, 8, 8, 9, true},    // 40
    {64, 8, 8, 10, true},   // 41
    {64, 8, 8, 11, true},   // 42
    {64, 8, 8, 12, true},   // 43
    {64, 8, 8, 13, true},   // 44
    {64, 8, 8, 14, true},   // 45
    {64, 8, 8, 15, true},   // 46
    {64, 8, 8, 16, true},   // 47
    {64, 8, 8, 17, true},   // 48
    {64, 8, 8, 18, true},   // 49
    {64, 8, 8, 19, true},   // 50
};

}  // namespace tez::game047
