/*
 * Sets the difficulty of fifty levels, one row each: how many objects cross the board, how many
 * decoys lie among their twins, and how long a crossing may take. The game reads a row at the
 * start of a question and draws one distinct look for each mover and each decoy. The two counts do
 * not climb together: row 14 has 4 movers and 7 decoys, row 15 has 3 and 8.
 */
#pragma once

namespace tez::game032 {

struct DifficultyLevelData {
  // These two are not read.
  bool varietyInShapes;
  // Both flags are true in every row, and the looks come from the full palette whatever they say.
  bool varietyInColors;
  // At most five, since the movers start in one column, in rows 3 to 7 of the grid.
  int numOfMovingObjects;
  // The tray holds these and one twin for each mover. The fullest rows come to 18, such as 5
  // movers and 13 decoys, which is what six columns by the three rows under the movers can take.
  int numberOfMisleads;
  // Seconds for one crossing.
  float minSpeed;
  // Despite the name, a larger value means a slower object. Each mover draws its own time between
  // the two, so in row 1 one may need 2.5 seconds and another nearly 3.
  float maxSpeed;
};

inline constexpr DifficultyLevelData kLevels[] = {
    {true, true, 2, 1, 2.5f, 3.0f},    // 1
    {true, true, 2, 2, 2.6f, 3.0f},    // 2
    {true, true, 2, 3, 2.6f, 3.0f},    // 3
    {true, true, 3, 2, 2.7f, 3.1f},    // 4
    {true, true, 3, 3, 2.7f, 3.1f},    // 5
    {true, true, 3, 4, 2.8f, 3.1f},    // 6
    {true, true, 4, 3, 2.8f, 3.2f},    // 7
    {true, true, 4, 4, 2.7f, 3.2f},    // 8
    {true, true, 4, 5, 2.8f, 3.2f},    // 9
    {true, true, 4, 5, 2.7f, 3.3f},    // 10
    {true, true, 4, 6, 2.8f, 3.4f},    // 11
    {true, true, 4, 6, 2.7f, 3.55f},   // 12
    {true, true, 4, 7, 2.8f, 3.5f},    // 13
    {true, true, 4, 7, 2.7f, 3.75f},   // 14
    {true, true, 3, 8, 2.9f, 3.5f},    // 15
    {true, true, 3, 8, 2.8f, 3.75f},   // 16
    {true, true, 4, 8, 2.9f, 3.5f},    // 17
    {true, true, 4, 8, 2.8f, 3.75f},   // 18
    {true, true, 3, 9, 2.9f, 3.5f},    // 19
    {true, true, 3, 9, 2.8f, 3.75f},   // 20
    {true, true, 4, 9, 2.9f, 3.5f},    // 21
    {true, true, 4, 9, 2.8f, 3.75f},   // 22
    {true, true, 4, 10, 2.9f, 3.5f},   // 23
    {true, true, 4, 10, 2.8f, 3.9f},   // 24
    {true, true, 4, 10, 2.8f, 3.8f},   // 25
    {true, true, 4, 10, 2.8f, 3.75f},  // 26
    {true, true, 5, 9, 2.9f, 3.9f},    // 27
    {true, true, 5, 9, 2.9f, 3.9f},    // 28
    {true, true, 5, 9, 2.9f, 3.8f},    // 29
    {true, true, 5, 9, 2.9f, 3.75f},   // 30
    {true, true, 4, 11, 2.9f, 3.9f},   // 31
    {true, true, 4, 11, 2.9f, 3.95f},  // 32
    {true, true, 4, 11, 2.9f, 3.8f},   // 33
    {true, true, 4, 11, 2.9f, 3.75f},  // 34
    {true, true, 5, 10, 2.9f, 3.9f},   // 35
    {true, true, 5, 10, 2.9f, 3.85f},  // 36
    {true, true, 5, 10, 2.9f, 3.75f},  // 37
    {true, true, 4, 12, 2.9f, 3.9f},   // 38
    {true, true, 4, 12, 2.8f, 3.9f},   // 39
    {true, true, 5, 11, 2.9f, 3.9f},   // 40
    {true, true, 5, 11, 2.8f, 3.9f},   // 41
    {true, true, 5, 11, 2.9f, 3.85f},  // 42
    {true, true, 4, 13, 2.9f, 3.9f},   // 43
    {true, true, 4, 14, 2.9f, 3.95f},  // 44
    {true, true, 4, 14, 2.8f, 3.9f},   // 45
    {true, true, 5, 12, 2.9f, 3.9f},   // 46
    {true, true, 5, 12, 2.9f, 3.95f},  // 47
    {true, true, 5, 13, 2.9f, 3.9f},   // 48
    {true, true, 5, 13, 2.9f, 3.95f},  // 49
    {true, true, 5, 13, 2.8f, 3.9f},   // 50
};

}  // namespace tez::game032
