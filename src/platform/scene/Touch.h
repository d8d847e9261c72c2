#pragma once

#include <optional>

#include "platform/scene/Drawable.h"
#include "platform/scene/Signal.h"

namespace tez {

// Where an object can be touched: a circle, or a box when given a size. It scales and turns with the object.
class Collider final : public Component {
 public:
  bool Contains(Vec2 worldPoint) const;

  bool touchable = true;
  float radius = 0.5f;
  std::optional<Vec2> boxSize;
  // Of overlapping colliders a touch picks the one on the highest layer, then the one whose centre is nearest.
  SortingLayer layer = SortingLayer::Static;

 private:
  void Awake() override;
};

struct TouchStart {
  Vec2 position;
  // Null when the touch hit nothing.
  SceneObject* picked = nullptr;
};

// Touches and clicks on the world, as opposed to those on widgets.
class Touch {
 public:
  static Touch& Instance();

  // Delivers a touch at once, so that it is timed when it arrives.
  void Press(Vec2 worldPoint);
  static SceneObject* Pick(Vec2 worldPoint);

  // While off, no object hears of a touch.
  bool enabled = true;
  // While off, a press on a widget reaches the world beneath it too.
  bool blockedByWidgets = true;
  // Every press, also while touch input is off.
  Signal<const TouchStart&> rawPressed;
};

}  // namespace tez
