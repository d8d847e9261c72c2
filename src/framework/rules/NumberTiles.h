#pragma once

#include "framework/rules/LookLadder.h"

namespace tez {

// A random look with room for a number on it. Its colour means nothing.
inline TezGamePieceModel DrawNumberTileLook() {
  using namespace looks;
  return RandomOne(Palette{{Circle, Square, Diamond, Heart, Hexagon}, {Red, Green, Yellow, Orange, Blue}}.AllLooks({}));
}

}  // namespace tez
