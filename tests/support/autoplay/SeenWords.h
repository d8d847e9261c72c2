#pragma once

#include <algorithm>

#include "framework/rules/ColorWords.h"
#include "support/autoplay/Screen.h"

namespace tez {

// What a person would call the colour that a tile is written in.
inline std::string InkName(const SeenPiece& tile) {
  const auto difference = [&](const ColorWord& color) {
    return std::hypot(color.ink.r - tile.textInk.r, color.ink.g - tile.textInk.g, color.ink.b - tile.textInk.b);
  };
  return std::ranges::min(kColorWords, {}, difference).Text();
}

inline bool ShareAColor(const SeenPiece& a, const SeenPiece& b) {
  const std::string inkOfA = InkName(a);
  const std::string inkOfB = InkName(b);
  return a.text == b.text || a.text == inkOfB || inkOfA == b.text || inkOfA == inkOfB;
}

}  // namespace tez
