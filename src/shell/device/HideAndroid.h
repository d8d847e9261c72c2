#pragma once

#include "platform/scene/SceneObject.h"

namespace tez {

// Marks an object that belongs to the iOS edition only.
class HideAndroid final : public Component {
  void Start() override { Object().SetActive(false); }
};

}  // namespace tez
