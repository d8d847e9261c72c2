#pragma once

#include <string_view>

#include "platform/scene/Global.h"
#include "platform/scene/Signal.h"

namespace tez {

// Sound effects by name: assets/sounds/<name>.wav. Silent until a speaker listens to `played`.
class Audio {
 public:
  static Audio& Instance() { return Global<Audio>(); }

  void Play(std::string_view sound) const {
    if (masterVolume > 0) played.Emit(sound, masterVolume);
  }

  // From 0 to 1.
  float masterVolume = 1;
  Signal<std::string_view /*sound*/, float /*volume*/> played;
};

}  // namespace tez
