#pragma once

#include "platform/scene/Engine.h"

namespace tez {

// Turns its object clockwise while that is active.
class Spinner final : public Component {
 public:
  // Degrees per second.
  float speed = 400;

 private:
  void Awake() override { WantUpdates(); }
  void Update() override { Object().rotation -= speed * Engine::Current().clock.DeltaTime(); }
};

}  // namespace tez
