#pragma once

#include "platform/scene/Component.h"

namespace tez {

// Keeps a phone upright, and lets a tablet turn every way.
class ForceOrientation final : public Component {
 public:
  static bool IsTablet();

 private:
  void Start() override;
};

}  // namespace tez
