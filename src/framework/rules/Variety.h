#pragma once

#include "framework/rules/LookLadder.h"

namespace tez {

// All twelve shapes and all eight colours.
Palette FullPalette();
// A triangle in each of the eight colours, in random order. The colours mean nothing.
Looks ShuffledTriangles();

// The traits in which the looks of a question differ.
struct Variety {
  bool inColors;
  bool inShapes;
};

// `count` different looks in random order. A trait that varies is different in each look, and the other is the same in
// all. Where the colours run out, the looks go on in a further shape. Throws std::out_of_range if the shapes run out.
Looks VariedLooks(Palette palette, Variety variety, int count);

// The same, except that where both traits vary two looks may share one of them.
Looks LooselyVariedLooks(const Palette& palette, Variety variety, int count);

}  // namespace tez
