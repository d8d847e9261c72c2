#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/scene/Geometry.h"

namespace tez {

// A colour that can be spelled as well as shown.
struct ColorWord {
  // The word in the current language. No two colours have the same.
  std::string Text() const;
  bool operator==(const ColorWord& other) const { return name == other.name; }

  std::string_view name;
  Color ink;
};

using ColorWords = std::array<ColorWord, 14>;

inline constexpr ColorWords kColorWords = {{
    {"AQUA", Color::Rgb(55, 232, 253)},
    {"BLACK", Color::Rgb(0, 0, 0)},
    {"BLUE", Color::Rgb(0, 0, 255)},
    {"BROWN", Color::Rgb(100, 69, 42)},
    {"GREEN", Color::Rgb(0, 255, 0)},
    {"GREY", Color::Rgb(108, 108, 108)},
    {"MAROON", Color::Rgb(128, 0, 0)},
    {"OLIVE", Color::Rgb(128, 128, 0)},
    {"ORANGE", Color::Rgb(255, 140, 0)},
    {"PINK", Color::Rgb(255, 192, 203)},
    {"RED", Color::Rgb(255, 0, 0)},
    {"VIOLET", Color::Rgb(152, 41, 140)},
    {"WHITE", Color::Rgb(255, 255, 255)},
    {"YELLOW", Color::Rgb(255, 255, 0)},
}};

// Throws std::invalid_argument for a name that is not in kColorWords.
const ColorWord& ColorWordNamed(std::string_view name);

}  // namespace tez
