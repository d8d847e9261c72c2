/*
 * Sets the difficulty of fifty levels, one row each, from which the game builds a line-up, its
 * misleads and a single answer. Colour, shape and mixed puzzles take turns down the table, while
 * the pool of looks, the line-up and the number of misleads grow or stay level but never shrink.
 * No row sets masterLevel.
 */
#pragma once

namespace tez::game029 {

struct DifficultyLevelData {
  int modelList;
  // At most five, the width of the grid row they stand in. They must also be distinct looks that
  // fit one theme: with three colours and three shapes, a colour theme has only two left once the
  // answer's shape is ruled out.
  int numOfClueObjects;
  // The answer comes on top of these: 12 misleads make 13 objects for the 15 cells of three rows
  // of five.
  int numOfMisleadObjects;
  // What the line-up has in common: 0 a colour, 1 a shape, 2 either.
  int puzzleComplexity;
  // Every mislead then shares a trait with the answer too.
  bool masterLevel;
};

inline constexpr DifficultyLevelData kLevels[] = {
    {9, 2, 2, 0, false},    // 1
    {9, 2, 2, 1, false},    // 2
    {16, 3, 3, 0, false},   // 3
    {16, 3, 3, 1, false},   // 4
    {16, 3, 3, 2, false},   // 5
    {25, 3, 4, 0, false},   // 6
    {25, 3, 4, 1, false},   // 7
    {25, 3, 4, 2, false},   // 8
    {25, 4, 4, 0, false},   // 9
    {25, 4, 4, 1, false},   // 10
    {25, 4, 4, 2, false},   // 11
    {36, 4, 4, 0, false},   // 12
    {36, 4, 4, 1, false},   // 13
    {36, 4, 4, 2, false},   // 14
    {36, 4, 5, 0, false},   // 15
    {36, 4, 5, 1, false},   // 16
    {36, 4, 5, 2, false},   // 17
    {49, 4, 5, 0, false},   // 18
    {49, 4, 5, 1, false},   // 19
    {49, 4, 5, 2, false},   // 20
    {49, 5, 5, 0, false},   // 21
    {49, 5, 5, 1, false},   // 22
    {49, 5, 5, 2, false},   // 23
    {49, 5, 6, 0, false},   // 24
    {49, 5, 6, 1, false},   // 25
    {49, 5, 6, 2, false},   // 26
    {64, 5, 6, 0, false},   // 27
    {64, 5, 6, 1, false},   // 28
    {64, 5, 6, 2, false},   // 29
    {64, 5, 7, 0, false},   // 30
    {64, 5, 7, 1, false},   // 31
    {64, 5, 7, 2, false},   // 32
    {64, 5, 8, 0, false},   // 33
    {64, 5, 8, 1, false},   // 34
    {64, 5, 8, 2, false},   // 35
    {64, 5, 8, 0, false},   // 36
    {64, 5, 8, 1, false},   // 37
    {64, 5, 8, 2, false},   // 38
    {64, 5, 9, 0, false},   // 39
    {64, 5, 9, 1, false},   // 40
    {64, 5, 9, 2, false},   // 41
    {64, 5, 10, 0, false},  // 42
    {64, 5, 10, 1, false},  // 43
    {64, 5, 10, 2, false},  // 44
    {64, 5, 11, 0, false},  // 45
    {64, 5, 11, 1, false},  // 46
    {64, 5, 11, 2, false},  // 47
    {64, 5, 12, 0, false},  // 48
    {64, 5, 12, 1, false},  // 49
    {64, 5, 12, 2, false},  // 50
};

}  // namespace tez::game029
