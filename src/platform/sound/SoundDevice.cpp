/*
 * Finds out which sound systems may work here and opens an output through a module loaded at run
 * time. ReadSounds and Drivers gather what Open passes on to the function that the module exports.
 * A missing module is logged as a warning and leaves the caller with a null device.
 */
#include "platform/sound/SoundDevice.h"

#include <dlfcn.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/device/Resources.h"
#include "platform/scene/EngineLog.h"

namespace tez {
namespace {

namespace fs = std::filesystem;

// With the error code, a path that cannot be examined counts as missing instead of throwing.
bool Exists(const fs::path& path) {
  std::error_code error;
  return fs::exists(path, error);
}

using OpenFunction = SoundDevice* (*)(const std::string&, const SoundFiles&);

// The sound module, loaded on the first call and kept; null when it is missing.
OpenFunction LoadSoundModule() {
  std::error_code error;
  // The module's path is taken from the executable's directory, so the working directory does not
  // matter.
  const fs::path program = fs::read_symlink("/proc/self/exe", error);
  if (error) {
    EngineLog::Write(LogLevel::Warning, "No sound: the program's own place is unknown: " + error.message());
    return nullptr;
  }
  const std::string module = (program.parent_path() / TEZ_SOUND_MODULE).lexically_normal().string();
  void* handle = dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    EngineLog::Write(LogLevel::Warning, std::string("No sound: ") + dlerror());
    return nullptr;
  }
  void* open = dlsym(handle, "TezOpenSoundDevice");
  if (!open) {
    EngineLog::Write(LogLevel::Warning, std::string("No sound: ") + dlerror());
    dlclose(handle);
    return nullptr;
  }
  // The handle stays open from here on, since the function and the devices that it makes run the
  // module's code.
  return reinterpret_cast<OpenFunction>(open);
}

bool HasPlaybackCard() {
  std::error_code error;
  for (fs::directory_iterator entry("/dev/snd", error), end; !error && entry != end; entry.increment(error)) {
    const std::string name = entry->path().filename().string();
    // ALSA names its devices like pcmC0D0p for playback and pcmC0D0c for capture.
    if (name.starts_with("pcmC") && name.ends_with('p')) return true;
  }
  return false;
}

}  // namespace

SoundFiles SoundDevice::ReadSounds() {
  SoundFiles sounds;
  for (const std::string& path : Resources::List("sounds")) {
    if (auto bytes = Resources::Read(path)) sounds.emplace_back(fs::path(path).stem().string(), std::move(*bytes));
  }
  return sounds;
}

// The first match wins, and a sound server goes before the bare card. Where both sockets exist,
// PipeWire's is found first and PulseAudio stays as the second choice.
std::string SoundDevice::Drivers() {
  if (const char* chosen = std::getenv("SDL_AUDIODRIVER")) return chosen;
  if (std::getenv("PULSE_SERVER")) return "pulseaudio";
  if (const char* runtime = std::getenv("XDG_RUNTIME_DIR")) {
    if (Exists(fs::path(runtime) / "pipewire-0")) return "pipewire,pulseaudio";
    if (Exists(fs::path(runtime) / "pulse/native")) return "pulseaudio";
  }
  return HasPlaybackCard() ? "alsa" : "";
}

std::unique_ptr<SoundDevice> SoundDevice::Open(const std::string& drivers, const SoundFiles& sounds) {
  // A failed load is kept too: later calls return null without another try or warning.
  static const OpenFunction open = LoadSoundModule();
  return std::unique_ptr<SoundDevice>(open ? open(drivers, sounds) : nullptr);
}

}  // namespace tez
