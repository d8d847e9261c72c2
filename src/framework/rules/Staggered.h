#pragma once

#include <vector>

#include "core/Shuffle.h"

namespace tez {

// Values that climb from 0 in random steps of `minGap` to `maxGap`, as Random::Range draws them.
template <class Number>
std::vector<Number> DrawStaggered(int count, Number minGap, Number maxGap) {
  std::vector<Number> values;
  Number value = 0;
  for (int i = 0; i < count; ++i) values.push_back(value += Random::Range(minGap, maxGap));
  return values;
}

}  // namespace tez
