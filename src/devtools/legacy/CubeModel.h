#pragma once

#include <array>

#include "platform/scene/Component.h"

namespace tez {

// A cube of edge 1 in the flat world. Its faces are squashed as it turns about the two axes that lie in the screen; the
// turn about the third is the rotation of its object.
class CubeModel final : public Component {
 public:
  // In degrees, about the cube's own up and right axes.
  void Turn(float aboutUp, float aboutRight);
  float Yaw() const { return yaw; }

 private:
  void Awake() override;

  float yaw = 0;
  float pitch = 0;
  SceneObject* sideBand = nullptr;
  SceneObject* cap = nullptr;
  std::array<SceneObject*, 4> sides{};
};

}  // namespace tez
