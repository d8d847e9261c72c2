#include "framework/rules/Variety.h"

namespace tez {

Palette FullPalette() {
  using namespace looks;
  return {{Circle, Square, Triangle, Star, Cross, Clover, Hourglass, Bow, Hexagon, Moon, Diamond, Heart},
          {Red, Green, Blue, Yellow, Aqua, Purple, Pink, Orange}};
}

Looks ShuffledTriangles() { return Shuffled(Palette{{TezShapeType::Triangle}, FullPalette().colors}.AllLooks({})); }

Looks VariedLooks(Palette palette, Variety variety, int count) {
  palette.Shuffle();
  // With one row per shape, this walks along the table's first row, down its first column, or along its diagonal.
  const Looks table = palette.AllLooks();
  const std::size_t stride = (variety.inShapes ? palette.colors.size() : 0) + (variety.inColors ? 1 : 0);
  Looks looks;
  for (int i = 0; i < count; ++i) looks.push_back(table.at(i * stride));
  return looks;
}

Looks LooselyVariedLooks(const Palette& palette, Variety variety, int count) {
  if (variety.inColors && variety.inShapes) return DrawDistinct(palette.AllLooks(), count);
  return VariedLooks(palette, variety, count);
}

}  // namespace tez
