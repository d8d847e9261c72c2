#pragma once

#include <limits>
#include <string>
#include <vector>

#include "core/Shuffle.h"

// For streams of groups that end with the group that has a wanted count. `Level` has `minObjects` and `maxObjects`.
namespace tez {

template <class Level>
int DrawCountNeeded(const Level& level) {
  return Random::Range(level.minObjects - 2, (level.minObjects + level.maxObjects) / 2);
}

// Always above the wanted count.
template <class Level>
int DrawGroupSize(const Level& level, int countNeeded) {
  const int size = Random::Range(level.minObjects, level.maxObjects);
  return size > countNeeded ? size : countNeeded + Random::Range(2, 5);
}

// One or two away from the wanted count.
inline int DrawNearMiss(int countNeeded) { return countNeeded + (RandomBoolean() ? 1 : -1) * Random::Range(1, 3); }

// Four answer buttons for a total.
struct TotalChoices {
  // The wrong totals are three of four that spread outwards from the true one, up or down at random.
  static TotalChoices Draw(int total, int lowest = std::numeric_limits<int>::min()) {
    TotalChoices choices;
    for (int above = total, below = total; choices.captions.size() < 4;) {
      choices.captions.push_back(std::to_string(below > lowest && RandomBoolean() ? --below : ++above));
    }
    Shuffle(choices.captions);
    choices.answer = Random::Range(0, 4);
    choices.captions[choices.answer] = std::to_string(total);
    return choices;
  }

  std::vector<std::string> captions;
  // The button with the true total.
  int answer = 0;
};

}  // namespace tez
