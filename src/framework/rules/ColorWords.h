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

// Each ink is named at a glance and told from the others on a white tile: violet leans to blue where maroon leans to
// wine and brown to amber, and only white and yellow are too pale to read there without an edge.
inline constexpr ColorWords kColorWords = {{
    {"AQUA", Color::Rgb(0, 160, 190)},
    {"BLACK", Color::Rgb(0, 0, 0)},
    {"BLUE", Color::Rgb(10, 85, 225)},
    {"BROWN", Color::Rgb(150, 90, 30)},
    {"GREEN", Color::Rgb(0, 150, 40)},
    {"GREY", Color::Rgb(128, 128, 128)},
    {"MAROON", Color::Rgb(120, 0, 40)},
    {"OLIVE", Color::Rgb(112, 124, 0)},
    {"ORANGE", Color::Rgb(235, 110, 0)},
    {"PINK", Color::Rgb(240, 80, 170)},
    {"RED", Color::Rgb(225, 25, 25)},
    {"VIOLET", Color::Rgb(145, 40, 210)},
    {"WHITE", Color::Rgb(255, 255, 255)},
    {"YELLOW", Color::Rgb(255, 215, 0)},
}};

// Throws std::invalid_argument for a name that is not in kColorWords.
const ColorWord& ColorWordNamed(std::string_view name);

}  // namespace tez
