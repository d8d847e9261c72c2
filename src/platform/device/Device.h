#pragma once

#include <string>

#include "platform/scene/Geometry.h"
#include "platform/scene/Global.h"

namespace tez {

// The machine and its screen: a plain phone until the desktop fills in the real ones.
struct Device {
  enum class Orientation { Undefined = 0, Portrait = 1, Landscape = 2 };
  enum class Rotation { By0 = 0, By90 = 1, By180 = 2, By270 = 3 };

  struct AutoRotation {
    bool portrait = false;
    bool portraitUpsideDown = false;
    bool landscapeLeft = false;
    bool landscapeRight = false;

    bool operator==(const AutoRotation&) const = default;
  };

  static Device& Instance() { return Global<Device>(); }

  std::string model;
  // In pixels.
  Vec2 screenSize{1080, 1920};
  float dpi = 400;
  Orientation orientation = Orientation::Portrait;
  // How far the screen is turned from its natural position.
  Rotation rotation = Rotation::By0;

  // The ways the app is willing to turn. A desktop never turns a window, whatever this says.
  AutoRotation autoRotation;
};

}  // namespace tez
