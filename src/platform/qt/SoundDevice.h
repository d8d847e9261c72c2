#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tez {

// The sounds as their files hold them, by name.
using SoundFiles = std::vector<std::pair<std::string, std::string>>;

// The open output, with every sound converted for it and held in memory. Opened, watched and closed on one thread;
// Play may come from another, one at a time. The output itself is in the sound module, loaded on the first Open.
class SoundDevice {
 public:
  // Of each buffer, in frames. About 23 ms: short enough for a reaction game, long enough to keep up on a busy machine,
  // where 12 ms buffers are heard to break up.
  static constexpr int kFrames = 1024;

  // "click" for sounds/click.wav, and so on.
  static SoundFiles ReadSounds();
  // The sound systems that may have an output to open, in the form of SDL's hint, or empty when there is none. Trying
  // one that is not there is not free: the ALSA library writes to standard error.
  static std::string Drivers();
  // With those drivers. Null when no output opens, or the sound module is missing.
  static std::unique_ptr<SoundDevice> Open(const std::string& drivers, const SoundFiles& sounds);

  SoundDevice(const SoundDevice&) = delete;
  SoundDevice& operator=(const SoundDevice&) = delete;
  virtual ~SoundDevice() = default;

  // From the start, on a channel of its own. An unknown sound, or one more than the channels hold, is not heard.
  virtual void Play(std::string_view sound, float volume) = 0;
  // The output went away: unplugged, or its sound server ended.
  virtual bool IsLost() = 0;

 protected:
  SoundDevice() = default;
};

}  // namespace tez
