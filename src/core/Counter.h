#pragma once

#include <limits>

namespace tez {

// For a counter that was read from storage or the cloud, and so may hold anything.
constexpr void CountUp(int& counter) {
  if (counter < std::numeric_limits<int>::max()) ++counter;
}

}  // namespace tez
