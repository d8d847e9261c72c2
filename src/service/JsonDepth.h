#pragma once

#include <algorithm>
#include <nlohmann/json.hpp>

namespace tez {

// Parsing JSON does not recurse, but copying and writing it do, so outside data could overflow the stack. The parser's
// own callback is no way to limit that: it makes a long array of objects take quadratic time.
inline bool IsNestedDeeperThan(const nlohmann::json& value, int levels) {
  if (!value.is_structured()) return false;
  return levels == 0 ||
         std::ranges::any_of(value, [&](const auto& item) { return IsNestedDeeperThan(item, levels - 1); });
}

}  // namespace tez
