#pragma once

#include <map>
#include <string>
#include <variant>

#include "platform/scene/Drawable.h"

namespace tez {

// A picture: the part of `items` that lies within `bounds`.
struct Drawing {
  DrawList items;
  Bounds bounds;
};

// What a controller can hand to a property of a widget.
using Value = std::variant<bool, int, double, std::string, Color, Drawing>;

// One entry of a list. Its delegate reads the values as row.<name>.
using Row = std::map<std::string, Value>;

}  // namespace tez
