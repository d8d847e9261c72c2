/*
 * Builds templates as children of the pool's object and destroys them at once or after a delay.
 */
#include "platform/scene/Pool.h"

#include <stdexcept>

#include "platform/scene/Templates.h"

namespace tez {

SceneObject& Pool::Spawn(std::string_view templateName, Vec2 position) {
  SceneObject* object = Instantiate(templateName, Object());
  if (!object) throw std::invalid_argument("There is no template named " + std::string(templateName));
  object->position = position;
  return *object;
}

void Pool::Despawn(SceneObject& object, double delay) {
  if (delay <= 0) return object.Destroy();
  // The object may die during the delay, so the callback holds it weakly.
  Invoke(delay, [returned = Weak(object)] {
    if (returned) returned->Destroy();
  });
}

}  // namespace tez
