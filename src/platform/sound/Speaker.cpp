#include "platform/sound/Speaker.h"

#include <chrono>
#include <cstdlib>
#include <string>

#include "platform/device/Audio.h"
#include "platform/device/DesktopEntry.h"
#include "platform/sound/SoundDevice.h"

namespace tez {
namespace {

using std::chrono_literals::operator""s;
using std::chrono_literals::operator""ms;

// How often an open output is checked, and how soon a missing one is looked for again.
constexpr auto kListen = 250ms;
constexpr auto kFirstRetry = 2s;
constexpr auto kLastRetry = 8s;

}  // namespace

void Speaker::SetEnvironment() {
  // The mixer of the desktop shows our installed icon by this. The sound server's library reads it from nowhere but the
  // environment; what the user set there stays.
  setenv("PULSE_PROP_application.icon_name", kDesktopId, 0);
  setenv("PULSE_PROP_media.role", "game", 0);
  // So is how much the server holds ahead of the output, which SDL would tie to the length of its own buffer.
  setenv("PULSE_LATENCY_MSEC", std::to_string(SoundDevice::kAheadMs).c_str(), 0);
}

Speaker::Speaker() {
  thread = std::jthread([this](const std::stop_token& stop) { Watch(stop); });
  Audio::Instance().played.Connect(*this, [this](std::string_view sound, float volume) {
    const std::scoped_lock lock(mutex);
    if (device) device->Play(sound, volume);
  });
}

Speaker::~Speaker() {
  thread.request_stop();
  thread.join();
}

bool Speaker::IsOpen() const {
  const std::scoped_lock lock(mutex);
  return device != nullptr;
}

// Only this thread changes `device`, so it reads it without the lock. It holds the lock only to swap it, so that a
// frame that plays a sound never waits for a device to open, close or be looked for, nor for its events to be read.
void Speaker::Watch(const std::stop_token& stop) {
  const SoundFiles sounds = SoundDevice::ReadSounds();
  auto retry = kFirstRetry;
  const auto swap = [this](std::unique_ptr<SoundDevice> next) {
    const std::scoped_lock lock(mutex);
    std::swap(device, next);
    return next;
  };
  while (!stop.stop_requested()) {
    if (const std::string drivers = device ? "" : SoundDevice::Drivers(); !drivers.empty()) {
      static_cast<void>(swap(SoundDevice::Open(drivers, sounds)));
      retry = device ? kFirstRetry : std::min(retry * 2, kLastRetry);
    } else if (device && device->IsLost()) {
      swap(nullptr).reset();
      continue;
    }
    std::unique_lock lock(mutex);
    wake.wait_for(lock, stop, device ? kListen : retry, [] { return false; });
  }
  swap(nullptr).reset();
}

}  // namespace tez
