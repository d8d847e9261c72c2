/*
 * Finds the collider under a point and passes the press to the components of its object.
 */
#include "platform/scene/Touch.h"

#include "platform/scene/Global.h"
#include "platform/scene/Roster.h"
#include "platform/scene/SceneObject.h"

namespace tez {

void Collider::Awake() { Global<Roster<Collider>>().Add(*this); }

bool Collider::Contains(Vec2 worldPoint) const {
  const Vec2 scale = Object().WorldScale();
  // Undoes the shift and the turn only; the scale is applied to the shape's size instead.
  const Vec2 local = (worldPoint - Object().WorldPosition()).Rotated(-Object().WorldRotation());
  if (boxSize) return Bounds::Around({}, *boxSize * Vec2{std::abs(scale.x), std::abs(scale.y)}).Contains(local);
  return local.Length() <= radius * std::max(std::abs(scale.x), std::abs(scale.y));
}

Touch& Touch::Instance() { return Global<Touch>(); }

SceneObject* Touch::Pick(Vec2 worldPoint) {
  const auto rank = [&](const Collider* collider) {
    // The distance is negated so that nearer centres rank higher.
    return std::pair(collider->layer, -Distance(worldPoint, collider->Object().WorldPosition()));
  };
  const Collider* best = nullptr;
  for (const Collider* collider : Global<Roster<Collider>>().Enabled()) {
    if (!collider->touchable || !collider->Contains(worldPoint)) continue;
    // On a full tie the later, newer collider wins.
    if (!best || rank(collider) >= rank(best)) best = collider;
  }
  return best ? &best->Object() : nullptr;
}

void Touch::Press(Vec2 worldPoint) {
  const TouchStart touch{worldPoint, Pick(worldPoint)};
  rawPressed.Emit(touch);
  if (!enabled || !touch.picked) return;
  for (Component* component : touch.picked->FindAll<Component>()) {
    // FindAll also returns components of descendants, which are left out. The enabled check is
    // repeated because an earlier handler may have disabled this one.
    if (&component->Object() == touch.picked && component->IsEnabled()) component->OnTouchStart();
  }
}

}  // namespace tez
