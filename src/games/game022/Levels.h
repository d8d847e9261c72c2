/*
 * Sets how many kinds of piece a level shows, which products they may have and how their looks
 * vary. The game draws a different position in kProducts for each kind with a button, then steps
 * down from some of these to get the kinds without one. The table must therefore keep room below
 * startRange as well as enough positions within the range.
 */
#pragma once

namespace tez::game022 {

// The range must hold at least uniqueTypes positions, as no position is drawn twice. There must be
// no more misleadObjects than uniqueTypes, since each is derived from a different kind with a
// button.
struct DifficultyLevelData {
  // The kinds that have a button.
  int uniqueTypes;
  // At least one of the two variety flags is set in each level.
  bool varietyInColors;
  bool varietyInShapes;
  // Positions in `kProducts`, both included.
  int startRange;
  // The highest value here is 30, so kProducts needs at least 31 entries.
  int endRange;
  // The kinds without a button. Never more than `startRange`.
  int misleadObjects;
  // Whether the count may be the smaller factor.
  bool flipMultiplier;
};

// In each row misleadObjects equals startRange, so the lowest position a kind without a button can
// reach is 0. With 3 and 3, the third such kind may start from position 3 and goes down by 3. The
// largest levels need 4 + 3 = 7 looks, as many as the game's palette has shapes or colours.
inline constexpr DifficultyLevelData kLevels[] = {
    {2, true, true, 0, 5, 0, true},     // 1
    {2, true, false, 0, 6, 0, true},    // 2
    {2, false, true, 0, 7, 0, false},   // 3
    {3, true, true, 1, 5, 1, false},    // 4
    {3, true, true, 1, 6, 1, true},     // 5
    {3, true, true, 1, 7, 1, true},     // 6
    {3, true, false, 1, 8, 1, false},   // 7
    {3, true, false, 1, 9, 1, true},    // 8
    {3, true, false, 1, 10, 1, true},   // 9
    {3, false, true, 1, 11, 1, false},  // 10
    {3, false, true, 1, 12, 1, true},   // 11
    {3, false, true, 1, 13, 1, true},   // 12
    {4, true, true, 2, 8, 2, false},    // 13
    {4, true, true, 2, 9, 2, false},    // 14
    {4, true, true, 2, 10, 2, false},   // 15
    {4, true, false, 2, 11, 2, false},  // 16
    {4, true, false, 2, 12, 2, false},  // 17
    {4, true, false, 2, 13, 2, true},   // 18
    {4, true, false, 2, 14, 2, true},   // 19
    {4, true, false, 2, 15, 2, true},   // 20
    {4, false, true, 2, 16, 2, true},   // 21
    {4, false, true, 2, 17, 2, true},   // 22
    {4, false, true, 2, 18, 2, true},   // 23
    {4, false, true, 2, 19, 2, true},   // 24
    {4, false, true, 2, 20, 2, true},   // 25
    {4, true, false, 2, 21, 2, false},  // 26
    {4, true, false, 2, 22, 2, false},  // 27
    {4, true, false, 2, 23, 2, true},   // 28
    {4, true, false, 2, 24, 2, true},   // 29
    {4, true, false, 2, 25, 2, true},   // 30
    {4, false, true, 2, 26, 2, true},   // 31
    {4, false, true, 2, 27, 2, true},   // 32
    {4, false, true, 2, 28, 2, true},   // 33
    {4, false, true, 2, 29, 2, true},   // 34
    {4, false, true, 2, 30, 2, true},   // 35
    {4, true, false, 3, 16, 3, false},  // 36
    {4, true, false, 3, 17, 3, false},  // 37
    {4, true, false, 3, 18, 3, true},   // 38
    {4, true, false, 3, 19, 3, true},   // 39
    {4, true, false, 3, 20, 3, true},   // 40
    {4, false, true, 3, 21, 3, true},   // 41
    {4, false, true, 3, 22, 3, true},   // 42
    {4, false, true, 3, 23, 3, true},   // 43
    {4, false, true, 3, 24, 3, true},   // 44
    {4, false, true, 3, 25, 3, true},   // 45
    {4, false, true, 3, 26, 3, true},   // 46
    {4, false, true, 3, 27, 3, true},   // 47
    {4, false, true, 3, 28, 3, true},   // 48
    {4, false, true, 3, 29, 3, true},   // 49
    {4, false, true, 3, 30, 3, true},   // 50
};

}  // namespace tez::game022
