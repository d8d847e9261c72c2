#pragma once

#include <iterator>
#include <ranges>
#include <utility>
#include <vector>

#include "platform/scene/Random.h"

namespace tez {

// One draw per element, first to last.
template <std::ranges::random_access_range Items>
void Shuffle(Items&& items) {
  const int count = static_cast<int>(std::ranges::size(items));
  const auto first = std::ranges::begin(items);
  for (int i = 0; i < count; ++i) std::iter_swap(first + i, first + Random::Range(i, count));
}

// A shuffled copy, in the order that Shuffle would give.
template <std::ranges::range Items>
[[nodiscard]] auto Shuffled(const Items& items) {
  std::vector<std::ranges::range_value_t<Items>> copy(std::ranges::begin(items), std::ranges::end(items));
  Shuffle(copy);
  return copy;
}

// The element type's default when there are no items.
template <std::ranges::forward_range Items>
[[nodiscard]] std::ranges::range_value_t<Items> RandomOne(const Items& items) {
  const int count = static_cast<int>(std::ranges::distance(items));
  const int index = Random::Range(0, count);
  if (count == 0) return {};
  return *std::next(std::ranges::begin(items), index);
}

[[nodiscard]] inline bool RandomBoolean() { return Random::Value() > 0.5f; }

}  // namespace tez
