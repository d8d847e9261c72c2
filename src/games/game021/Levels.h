/*
 * Sets how many pairs and stray pieces a level puts on the board and how far their looks vary. The
 * game spreads the pairs over the kinds, then gives the strays looks that no pair has. Its five
 * number choices set the limits: a kind can have at most five pairs, and a level at most five
 * strays.
 */
#pragma once

namespace tez::game021 {

// The number of kinds must be at least 1, as the pairs are divided by it.
struct DifficultyLevelData {
  // The looks that the pairs are spread over.
  int uniquePairTypes;
  // Each level sets at least one of the two variety flags.
  bool varietyInColors;
  bool varietyInShapes;
  // Split as evenly as possible, with the remainder going to the first kinds: 9 pairs over 4 kinds
  // become 3, 2, 2 and 2.
  int pairsOfAnswerObjects;
  // Each stray takes the number choice at its own index, so a sixth would read past the end of the
  // array.
  int misleadObjects;
  // Not used.
  bool perfectMatch;
};

// Level 1 makes 2 * 2 + 1 = 5 pieces, and the fullest levels make 2 * 9 + 5 = 23.
inline constexpr DifficultyLevelData kLevels[] = {
    {2, true, true, 2, 1, false},   // 1
    {1, false, true, 2, 2, false},  // 2
    {2, true, false, 3, 2, false},  // 3
    {1, true, false, 3, 3, false},  // 4
    {2, false, true, 4, 2, false},  // 5
    {2, true, false, 4, 3, false},  // 6
    {2, false, true, 4, 4, false},  // 7
    {2, true, true, 5, 3, false},   // 8
    {2, false, true, 5, 4, false},  // 9
    {2, false, true, 5, 5, false},  // 10
    {3, true, false, 6, 3, false},  // 11
    {3, true, false, 6, 4, false},  // 12
    {3, false, true, 6, 3, false},  // 13
    {3, false, true, 6, 4, false},  // 14
    {3, true, true, 7, 4, false},   // 15
    {3, true, false, 7, 5, false},  // 16
    {3, false, true, 7, 4, false},  // 17
    {3, false, true, 7, 5, false},  // 18
    {3, true, true, 8, 5, true},    // 19
    {3, true, false, 8, 5, true},   // 20
    {3, false, true, 8, 4, true},   // 21
    {3, false, true, 8, 5, true},   // 22
    {3, true, true, 9, 5, true},    // 23
    {3, true, false, 9, 5, true},   // 24
    {3, false, true, 9, 5, true},   // 25
    {4, false, true, 8, 4, true},   // 26
    {4, false, true, 8, 5, true},   // 27
    {4, true, true, 9, 5, true},    // 28
    {4, true, false, 9, 5, true},   // 29
    {4, false, true, 9, 5, true},   // 30
    {5, false, true, 8, 4, true},   // 31
    {5, false, true, 8, 5, true},   // 32
    {5, true, true, 9, 5, true},    // 33
    {5, true, false, 9, 5, true},   // 34
    {5, false, true, 9, 5, true},   // 35
    {5, false, true, 8, 4, true},   // 36
    {5, false, true, 8, 5, true},   // 37
    {5, true, true, 9, 5, true},    // 38
    {5, true, false, 9, 5, true},   // 39
    {5, false, true, 9, 5, true},   // 40
    {6, false, true, 8, 4, true},   // 41
    {6, false, true, 8, 5, true},   // 42
    {6, true, true, 9, 5, true},    // 43
    {6, true, false, 9, 5, true},   // 44
    {6, false, true, 9, 5, true},   // 45
    {6, false, true, 8, 4, true},   // 46
    {6, false, true, 8, 5, true},   // 47
    {6, true, true, 9, 5, true},    // 48
    {6, true, false, 9, 5, true},   // 49
    {6, false, true, 9, 5, true},   // 50
};

}  // namespace tez::game021
