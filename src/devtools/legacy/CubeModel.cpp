#include "devtools/legacy/CubeModel.h"

#include "framework/pieces/Appearance.h"
#include "platform/scene/Drawable.h"
#include "platform/scene/SceneObject.h"

namespace tez {
namespace {

SceneObject& AddFace(SceneObject& parent, TezColorType color, const char* symbol) {
  SceneObject& face = parent.AddChild("Face");
  face.Add<Box>(Vec2{1, 1}, 0.04f).color = TezColorDataConst::Color(color);
  face.Add<Sprite>(symbol, Vec2{0.5f, 0.5f});
  return face;
}

// Of a face that is turned away by that angle: `x` is how much of its width shows, `y` twice how far aside it lies.
Vec2 Facing(float degrees) { return Vec2{1, 0}.Rotated(degrees); }

}  // namespace

void CubeModel::Awake() {
  using enum TezColorType;
  sideBand = &Object().AddChild("Sides");
  sides = {&AddFace(*sideBand, Red, "Sprite_Shape_Heart"), &AddFace(*sideBand, Blue, "Sprite_Shape_Star"),
           &AddFace(*sideBand, Orange, "Sprite_Shape_Diamond"), &AddFace(*sideBand, Purple, "Sprite_Shape_Clover")};
  cap = &AddFace(Object(), Green, "Sprite_Shape_Circle");
  Turn(0, 0);
}

void CubeModel::Turn(float aboutUp, float aboutRight) {
  yaw = std::remainder(yaw + aboutUp, 360.f);
  // Upside down, the cube looks the same.
  pitch = std::remainder(pitch + aboutRight, 180.f);

  for (int i = 0; i < std::ssize(sides); ++i) {
    const Vec2 facing = Facing(yaw + 90.f * i);
    sides[i]->SetActive(facing.x > 0);
    sides[i]->scale.x = facing.x;
    sides[i]->position.x = facing.y / 2;
  }

  const Vec2 tilt = Facing(pitch);
  sideBand->scale.y = tilt.x;
  sideBand->position.y = -tilt.y / 2;
  cap->scale = {std::abs(Facing(yaw).x) + std::abs(Facing(yaw).y), std::abs(tilt.y)};
  cap->position.y = std::copysign(tilt.x, tilt.y) / 2;
}

}  // namespace tez
