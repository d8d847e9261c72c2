#pragma once

#include "core/Shuffle.h"

namespace tez {

// A shuffle in which every element leaves its place.
template <std::ranges::random_access_range Items>
void ShuffleCyclic(Items& items) {
  for (int i = static_cast<int>(std::ranges::size(items)) - 1; i > 0; --i) {
    std::swap(items[i], items[Random::Range(0, i)]);
  }
}

}  // namespace tez
