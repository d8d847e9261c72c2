/*
 * Turns the enabled drawables into a flat list for the renderer. Each joins a roster in Awake;
 * CollectDrawList drops the fully transparent, sorts the rest and has ToDrawItem move each
 * description from the origin into the world. Sprites and labels without content are left out
 * last.
 */
#include "platform/scene/Drawable.h"

#include <algorithm>

#include "platform/scene/Global.h"
#include "platform/scene/Roster.h"
#include "platform/scene/SceneObject.h"

namespace tez {

// The box is one width longer than the distance, half for each round end: (0, 0) to (3, 4) at
// width 1 gives 6 by 1 around (1.5, 2).
DrawItem DrawItem::Line(Vec2 from, Vec2 to, float width, Color color) {
  return {.kind = Kind::Box,
          .position = (from + to) / 2,
          .size = {Distance(from, to) + width, width},
          .rotation = (to - from).Angle(),
          .color = color,
          .cornerRadius = width / 2};
}

void Drawable::Awake() { Global<Roster<Drawable>>().Add(*this); }

DrawItem Drawable::ToDrawItem() const {
  const SceneObject& object = Object();
  const Vec2 worldScale = object.WorldScale() * scale;
  // Corners and strokes have one width for both axes, so the smaller scale applies: (2, -3) gives
  // 2.
  const float thinnest = std::min(std::abs(worldScale.x), std::abs(worldScale.y));
  DrawItem item = Describe();
  item.position = object.ToWorld(offset + item.position * scale);
  item.size = item.size * worldScale;
  item.rotation += object.WorldRotation();
  item.color = color * tint;
  item.cornerRadius *= thinnest;
  item.stroke *= thinnest;
  item.layer = layer;
  item.group = &object;
  return item;
}

DrawList CollectDrawList() {
  std::vector<Drawable*> drawables = Global<Roster<Drawable>>().Enabled();
  std::erase_if(drawables, [](const Drawable* drawable) { return drawable->Opacity() <= 0; });
  std::ranges::stable_sort(drawables, [](const Drawable* a, const Drawable* b) {
    return a->layer != b->layer ? a->layer < b->layer : a->order < b->order;
  });

  DrawList list;
  list.reserve(drawables.size());
  for (const Drawable* drawable : drawables) {
    DrawItem item = drawable->ToDrawItem();
    if (item.kind == DrawItem::Kind::Box || !item.content.empty()) list.push_back(std::move(item));
  }
  return list;
}

}  // namespace tez
