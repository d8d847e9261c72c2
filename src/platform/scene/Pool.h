#pragma once

#include <string_view>
#include <vector>

#include "platform/scene/SceneObject.h"

namespace tez {

// Hands out short-lived objects by template name, as children of its own object, and takes them back.
//
// Objects are cheap to build, so each is made anew and a returned one is destroyed: no state can leak from one use to
// the next, and whatever still aims at a returned object finds it dead.
class Pool final : public Component {
 public:
  // Throws std::invalid_argument for an unknown template.
  SceneObject& Spawn(std::string_view templateName, Vec2 position = {});
  template <class T>
  T& Spawn(std::string_view templateName, Vec2 position = {}) {
    return *Spawn(templateName, position).Get<T>();
  }

  // Returning an object twice does nothing.
  void Despawn(SceneObject& object, double delay = 0);

  // What is out, in the order it was taken.
  std::vector<SceneObject*> Spawned() const { return Object().Children(); }

  // The pool that handed the object out, or null.
  static Pool* Of(const SceneObject& object) { return object.Parent() ? object.Parent()->Get<Pool>() : nullptr; }
};

}  // namespace tez
