#pragma once

#include "platform/device/Device.h"
#include "platform/scene/Engine.h"

namespace tez {

// Lets a screen narrower than 2:3 see as much of the world's width as a 2:3 screen does.
class CameraAspectRatio final : public Component {
  static constexpr float kDefaultSize = 5;
  static constexpr float kNarrowest = 0.6666f;

  void Awake() override {
    const Vec2 screen = Device::Instance().screenSize;
    const float aspect = screen.x / screen.y;
    Engine::Current().cameraSize = aspect < kNarrowest ? kDefaultSize * kNarrowest / aspect : kDefaultSize;
  }
};

}  // namespace tez
