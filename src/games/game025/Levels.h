/*
 * Sets how many items go into the box, how many new ones are mixed in later, and how long the
 * player sees them. The game mixes both sorts at random as the pop-ups come, and draws their looks
 * from a list of eight. The count of boxed items therefore also decides how many looks are left
 * for the new ones.
 */
#pragma once

namespace tez::game025 {

struct DifficultyLevelData {
  // Must stay below 8, as the new items cycle through the 8 minus this many looks that remain, and
  // a remainder by zero is undefined.
  int numOfMemorableObjects;
  // The more of these are still to come, the rarer a boxed item is. In level 1 the first pop-up
  // comes from the box if a draw from 0 to 3 exceeds 2, so one time in four.
  int numOfMisleadObjects;
  // No level has both variety flags off.
  bool varietyInColors;
  bool varietyInShapes;
  // In seconds. After it the box fades, and a pause of twice presenceDuration follows before the
  // first pop-up.
  float memorizeTime;
  // A pop-up stays for between this many seconds and twice as many.
  float presenceDuration;
};

// The largest levels have 7 + 17 = 24 items, well within the 48 positions of the game's 6 by 8
// grid. With 7 in the box, the new items all share the one look that is left.
inline constexpr DifficultyLevelData kLevels[] = {
    {1, 2, false, true, 1.5f, 1.5f},   // 1
    {2, 3, true, false, 1.5f, 1.5f},   // 2
    {2, 4, true, true, 1.5f, 1.5f},    // 3
    {3, 4, true, false, 2.0f, 1.25f},  // 4
    {3, 5, true, false, 2.0f, 1.25f},  // 5
    {3, 5, true, true, 2.0f, 1.5f},    // 6
    {3, 6, true, true, 2.0f, 1.5f},    // 7
    {4, 4, false, true, 3.0f, 1.25f},  // 8
    {4, 5, false, true, 3.0f, 1.25f},  // 9
    {4, 4, true, true, 4.0f, 1.5f},    // 10
    {4, 5, true, true, 4.0f, 1.5f},    // 11
    {4, 6, true, false, 3.0f, 1.15f},  // 12
    {4, 7, true, false, 3.0f, 1.15f},  // 13
    {4, 8, true, false, 3.0f, 1.15f},  // 14
    {4, 6, true, true, 4.0f, 1.5f},    // 15
    {4, 8, true, true, 4.0f, 1.5f},    // 16
    {5, 6, true, false, 3.0f, 1.05f},  // 17
    {5, 7, true, false, 3.0f, 1.05f},  // 18
    {6, 6, true, false, 4.0f, 1.05f},  // 19
    {5, 6, true, true, 4.0f, 1.5f},    // 20
    {5, 8, true, true, 5.0f, 1.5f},    // 21
    {5, 10, true, true, 5.0f, 1.5f},   // 22
    {5, 12, true, true, 6.0f, 1.5f},   // 23
    {6, 10, true, true, 6.0f, 1.5f},   // 24
    {6, 12, true, true, 6.0f, 1.5f},   // 25
    {6, 13, true, true, 5.0f, 1.6f},   // 26
    {6, 14, true, true, 5.0f, 1.7f},   // 27
    {6, 15, true, true, 6.0f, 1.8f},   // 28
    {6, 16, true, true, 6.0f, 1.9f},   // 29
    {6, 17, true, true, 6.0f, 2.0f},   // 30
    {7, 6, true, true, 5.0f, 2.0f},    // 31
    {7, 7, true, true, 5.0f, 2.0f},    // 32
    {7, 8, true, true, 6.0f, 2.0f},    // 33
    {7, 9, true, true, 6.0f, 2.0f},    // 34
    {7, 10, true, true, 6.0f, 2.0f},   // 35
    {7, 11, true, true, 5.0f, 2.0f},   // 36
    {7, 12, true, true, 5.0f, 2.0f},   // 37
    {7, 13, true, true, 6.0f, 2.0f},   // 38
    {7, 14, true, true, 6.0f, 2.0f},   // 39
    {7, 15, true, true, 6.0f, 2.0f},   // 40
    {7, 8, true, true, 5.0f, 2.5f},    // 41
    {7, 9, true, true, 5.0f, 2.5f},    // 42
    {7, 10, true, true, 6.0f, 2.5f},   // 43
    {7, 11, true, true, 6.0f, 2.5f},   // 44
    {7, 12, true, true, 6.0f, 2.5f},   // 45
    {7, 13, true, true, 5.0f, 2.5f},   // 46
    {7, 14, true, true, 5.0f, 2.5f},   // 47
    {7, 15, true, true, 6.0f, 2.5f},   // 48
    {7, 16, true, true, 6.0f, 2.5f},   // 49
    {7, 17, true, true, 6.0f, 2.5f},   // 50
};

}  // namespace tez::game025
