/*
 * Sets the height of the mirrored stacks, the number of looks they use and the budget of extra
 * pieces. The game builds three pairs of stacks and may put an extra before or after each piece on
 * the right, as long as the budget and the height of the board allow. The limits below keep its
 * look-ups by row within the lists of looks.
 */
#pragma once

namespace tez::game024 {

// uniqueTypes must be at least maxHeight, because a stack takes a different look for each row and
// at() throws beyond the list.
struct DifficultyLevelData {
  // The looks that the columns draw from.
  int uniqueTypes;
  // Each level sets this flag, varietyInShapes or both.
  bool varietyInColors;
  bool varietyInShapes;
  // Both bounds are included.
  int minHeight;
  // Tall stacks leave little room for extras: with a height of 6 on a board of 8 rows, a stack
  // takes one at most while it is being built.
  int maxHeight;
  // The most extra pieces there may be. The points are shared by this number, however many there are.
  int misleadFiller;
  // Whether the extras keep to looks that the columns do not draw from.
  bool useUniqueMisleads;
};

// Only level 1 keeps the extras to looks of their own. The game draws at least 8 looks, the
// columns take 5, and the 3 left over just cover its greatest height of 3; a taller stack there
// could make at() throw. A budget of 0 would still give one extra, since the game adds one when
// none was placed.
inline constexpr DifficultyLevelData kLevels[] = {
    {5, true, true, 1, 3, 1, true},      // 1
    {5, true, false, 1, 3, 2, false},    // 2
    {5, false, true, 1, 4, 3, false},    // 3
    {6, true, true, 2, 4, 4, false},     // 4
    {6, true, true, 2, 5, 5, false},     // 5
    {6, true, true, 1, 5, 5, false},     // 6
    {7, true, false, 2, 5, 6, false},    // 7
    {7, true, false, 2, 5, 7, false},    // 8
    {7, true, false, 2, 6, 7, false},    // 9
    {8, false, true, 2, 4, 7, false},    // 10
    {8, false, true, 2, 4, 7, false},    // 11
    {8, false, true, 1, 4, 8, false},    // 12
    {9, true, true, 1, 5, 6, false},     // 13
    {9, true, true, 1, 5, 7, false},     // 14
    {9, true, true, 1, 5, 8, false},     // 15
    {10, true, false, 2, 5, 8, false},   // 16
    {10, true, false, 2, 5, 9, false},   // 17
    {10, false, true, 2, 5, 9, false},   // 18
    {10, false, true, 2, 5, 10, false},  // 19
    {10, true, false, 2, 5, 10, false},  // 20
    {10, false, true, 2, 6, 10, false},  // 21
    {10, true, false, 2, 6, 10, false},  // 22
    {10, true, false, 2, 6, 10, false},  // 23
    {10, false, true, 2, 6, 10, false},  // 24
    {10, false, true, 2, 6, 10, false},  // 25
    {10, false, true, 2, 6, 11, false},  // 26
    {10, true, false, 2, 6, 11, false},  // 27
    {10, true, false, 2, 6, 12, false},  // 28
    {10, false, true, 2, 6, 11, false},  // 29
    {10, false, true, 2, 6, 12, false},  // 30
    {10, false, true, 2, 6, 11, false},  // 31
    {10, true, false, 2, 6, 11, false},  // 32
    {10, true, false, 2, 6, 12, false},  // 33
    {10, false, true, 2, 6, 11, false},  // 34
    {10, false, true, 2, 6, 12, false},  // 35
    {10, false, true, 2, 6, 11, false},  // 36
    {10, true, false, 2, 6, 11, false},  // 37
    {10, true, false, 2, 6, 12, false},  // 38
    {10, false, true, 2, 6, 11, false},  // 39
    {10, false, true, 2, 6, 12, false},  // 40
    {10, false, true, 2, 6, 11, false},  // 41
    {10, true, false, 2, 6, 11, false},  // 42
    {10, true, false, 2, 6, 12, false},  // 43
    {10, false, true, 2, 6, 11, false},  // 44
    {10, false, true, 2, 6, 12, false},  // 45
    {10, false, true, 2, 6, 11, false},  // 46
    {10, true, false, 2, 6, 11, false},  // 47
    {10, true, false, 2, 6, 12, false},  // 48
    {10, false, true, 2, 6, 11, false},  // 49
    {10, false, true, 2, 6, 12, false},  // 50
};

}  // namespace tez::game024
