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
  // Of each buffer that the mixer fills, in frames: about 12 ms. A sound waits for the next one.
  static constexpr int kFrames = 512;
  // How much a sound server holds ahead of the output, in milliseconds, where it lets us choose: the room that the
  // mixer's thread and the server's have for a late turn on a busy machine, and most of what a sound waits. Left to
  // itself, the server holds no more than one buffer of 23 ms, and a busy machine was heard to break into it.
  static constexpr int kAheadMs = 40;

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
