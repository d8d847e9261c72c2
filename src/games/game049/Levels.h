/*
 * Holds the difficulty table of the missing-links game. Visible pieces and gaps alternate along
 * the chain, while the missing links and the misleads share the box. Level 50 therefore lays 7 + 6
 * = 13 places and puts 6 + 20 = 26 pieces in the box.
 */
#pragma once

namespace tez::game049 {

struct DifficultyLevelData {
  int modelList;
  // Always one more than `numOfLinks`, the gaps between them.
  int numOfVisibleObjects;
  int numOfLinks;
  // Drawn from the looks left once the candidates of all gaps are withheld. The controller retries
  // until an attempt succeeds, so a row must leave enough looks for this number to be reachable.
  int numOfMisleads;
  // Not read.
  bool masterLevel;
};

// A larger model list comes with fewer misleads from level 15 on: they fall from 12 to 7 there,
// and from 19 to 6 at level 36.
inline constexpr DifficultyLevelData kLevels[] = {
    {9, 2, 1, 1, false},    // 1
    {16, 3, 2, 2, true},    // 2
    {16, 3, 2, 3, true},    // 3
    {16, 4, 3, 3, false},   // 4
    {25, 4, 3, 4, false},   // 5
    {25, 4, 3, 5, true},    // 6
    {25, 4, 3, 6, false},   // 7
    {25, 4, 3, 7, true},    // 8
    {36, 5, 4, 7, false},   // 9
    {36, 5, 4, 8, true},    // 10
    {36, 5, 4, 9, false},   // 11
    {36, 5, 4, 10, true},   // 12
    {36, 5, 4, 11, false},  // 13
    {36, 5, 4, 12, true},   // 14
    {49, 6, 5, 7, false},   // 15
    {49, 6, 5, 8, true},    // 16
    {49, 6, 5, 9, false},   // 17
    {49, 6, 5, 10, true},   // 18
    {49, 6, 5, 11, false},  // 19
    {49, 6, 5, 12, true},   // 20
    {49, 6, 5, 13, false},  // 21
    {49, 6, 5, 14, true},   // 22
    {49, 7, 6, 7, false},   // 23
    {49, 7, 6, 8, true},    // 24
    {49, 7, 6, 9, false},   // 25
    {49, 7, 6, 10, true},   // 26
    {49, 7, 6, 11, true},   // 27
    {49, 7, 6, 12, true},   // 28
    {49, 7, 6, 13, true},   // 29
    {49, 7, 6, 14, true},   // 30
    {49, 7, 6, 15, true},   // 31
    {49, 7, 6, 16, true},   // 32
    {49, 7, 6, 17, true},   // 33
    {49, 7, 6, 18, true},   // 34
    {49, 7, 6, 19, true},   // 35
    {64, 7, 6, 6, true},    // 36
    {64, 7, 6, 7, true},    // 37
    {64, 7, 6, 8, true},    // 38
    {64, 7, 6, 9, true},    // 39
    {64, 7, 6, 10, true},   // 40
    {64, 7, 6, 11, true},   // 41
    {64, 7, 6, 12, true},   // 42
    {64, 7, 6, 13, true},   // 43
    {64, 7, 6, 14, true},   // 44
    {64, 7, 6, 15, true},   // 45
    {64, 7, 6, 16, true},   // 46
    {64, 7, 6, 17, true},   // 47
    {64, 7, 6, 18, true},   // 48
    {64, 7, 6, 19, true},   // 49
    {64, 7, 6, 20, true},   // 50
};

}  // namespace tez::game049
