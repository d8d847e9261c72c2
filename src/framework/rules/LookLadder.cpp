/*
 * Builds the pools of looks that questions draw from. A ladder yields a palette, the palette a
 * table of looks, and the draw functions pick from such a table with or without repeats.
 */
#include "framework/rules/LookLadder.h"

namespace tez {

Looks Palette::AllLooks() const { return AllLooks({.colorblindEnabled = true}); }

Looks Palette::AllLooks(const TezGamePieceModel& base) const {
  Looks looks;
  for (const TezShapeType shape : shapes) {
    for (const TezColorType color : colors) {
      TezGamePieceModel& look = looks.emplace_back(base);
      look.shapeType = shape;
      look.colorType = color;
    }
  }
  return looks;
}

void Palette::Shuffle() {
  tez::Shuffle(shapes);
  tez::Shuffle(colors);
}

Palette BasicPalette() {
  using namespace looks;
  return {{Square, Circle, Triangle}, {Red, Green, Blue}};
}

Looks WithRandomFaces(Looks looks) {
  for (TezGamePieceModel& look : looks) look.faceType = TezFaceDataConst::GetRandomFace();
  return looks;
}

Looks PeopleLooks() { return WithRandomFaces(BasicPalette().AllLooks({.physicsEnabled = true})); }

Palette LookLadder::At(int modelList) const {
  // A modelList of 24 gives side 4, since 16 fits and 25 does not. Anything under 16 stays at 3.
  int side = 3;
  while (side < std::ssize(shapes) && (side + 1) * (side + 1) <= modelList) ++side;
  return {{shapes.begin(), shapes.begin() + side}, {colors.begin(), colors.begin() + side}};
}

Looks DrawLooks(const Looks& looks, int count, int variety) {
  Looks drawn;
  // A variety beyond the list's size makes at() throw once a draw lands past the end.
  for (int i = 0; i < count; ++i) drawn.push_back(looks.at(Random::Range(0, variety)));
  return drawn;
}

Looks DrawDistinct(Looks looks, int count) {
  // Without this check resize would pad the result with default looks.
  if (count > std::ssize(looks)) throw std::out_of_range("There are not enough different looks");
  Shuffle(looks);
  looks.resize(count);
  return looks;
}

}  // namespace tez
