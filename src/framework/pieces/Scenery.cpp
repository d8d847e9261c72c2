/*
 * Adds each backdrop as its own child object on the background layer. Panels get order 0, rules 1
 * and captions 2, so that rules and captions are drawn over the panel they belong to.
 */
#include "framework/pieces/Scenery.h"

#include "framework/pieces/Board.h"
#include "platform/scene/Tween.h"

namespace tez::Scenery {
namespace {

template <class T, class... Args>
T& Add(SceneObject& parent, Vec2 position, Color color, int order, Args... args) {
  SceneObject& object = parent.AddChild("Scenery");
  object.position = position;
  T& drawable = object.Add<T>(std::move(args)...);
  drawable.layer = SortingLayer::Background;
  drawable.order = order;
  drawable.color = color;
  return drawable;
}

}  // namespace

Box& AddPanel(SceneObject& parent, Bounds area, Color color) {
  return Add<Box>(parent, area.Center(), color, 0, area.Size(), 0.25f);
}

// The child stays at the parent's origin, so both ends are given in the parent's coordinates.
Line& AddRule(SceneObject& parent, Vec2 from, Vec2 to) { return Add<Line>(parent, {}, kRuleColor, 1, from, to, 0.05f); }

Line& AddCenterLine(SceneObject& parent, Bounds area) {
  return AddRule(parent, {area.Center().x, area.min.y}, {area.Center().x, area.max.y});
}

Label& AddCaption(SceneObject& parent, std::string text, Vec2 position, float fontSize) {
  return Add<Label>(parent, position, kSlate, 2, std::move(text), fontSize);
}

// The exchange reads the final alpha and sets the present one to 0 in one step. A second call
// before the fade has run would read 0 and fade to nothing.
void FadeIn(Drawable& backdrop) { Play(FadeTo(backdrop, std::exchange(backdrop.color.a, 0), gamePieceFadeTime)); }

void FadeAway(SceneObject& parent) {
  const Tween fade = Sequence(parent).OnComplete([&parent] { parent.Destroy(); });
  for (Drawable* backdrop : parent.FindAll<Drawable>()) fade.Join(FadeTo(*backdrop, 0, gamePieceFadeTime));
}

}  // namespace tez::Scenery
