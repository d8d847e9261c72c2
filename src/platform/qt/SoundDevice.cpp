/*
 * Plays short sounds through SDL_mixer. Drivers picks the sound systems worth trying, and Open
 * starts SDL with them, opens the output and only then decodes the sounds, because they are
 * converted to the output's format. Play starts a decoded sound on a free channel, while IsLost
 * reads SDL's event queue to learn that an output is gone. The destructor takes everything down in
 * reverse.
 */
#include "platform/qt/SoundDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/device/Resources.h"

namespace tez {
namespace {

namespace fs = std::filesystem;

// The format of our files, so that they play as they are.
constexpr int kRate = 44100;
// Room for quick taps over a long sound.
constexpr int kChannels = 16;

// With an error code, a path that cannot be examined counts as absent instead of throwing.
bool Exists(const fs::path& path) {
  std::error_code error;
  return fs::exists(path, error);
}

// ALSA names playback devices like pcmC0D0p and capture devices like pcmC0D0c, so the last letter
// tells them apart. If the directory cannot be opened, the loop is skipped and the answer is
// false.
bool HasPlaybackCard() {
  std::error_code error;
  for (fs::directory_iterator entry("/dev/snd", error), end; !error && entry != end; entry.increment(error)) {
    const std::string name = entry->path().filename().string();
    if (name.starts_with("pcmC") && name.ends_with('p')) return true;
  }
  return false;
}

}  // namespace

SoundFiles SoundDevice::ReadSounds() {
  SoundFiles sounds;
  for (const std::string& path : Resources::List("sounds")) {
    // A file that cannot be read is left out, and the others still load.
    if (auto bytes = Resources::Read(path)) sounds.emplace_back(fs::path(path).stem().string(), std::move(*bytes));
  }
  return sounds;
}

// An explicit choice wins, then a named PulseAudio server, then the sockets in the runtime
// directory; sound cards are looked for last.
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
  // The hints are read while SDL starts, so they have to be set before it does.
  SDL_SetHint(SDL_HINT_AUDIODRIVER, drivers.c_str());
  // SDL would otherwise turn Ctrl+C into an event that nobody reads.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // What the desktop's mixer shows, and remembers the volume by.
  SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "Tezmind");
  SDL_SetHint(SDL_HINT_AUDIO_DEVICE_STREAM_NAME, "Sound effects");
  SDL_SetHint(SDL_HINT_AUDIO_DEVICE_STREAM_ROLE, "game");
  // Events are started too, because IsLost depends on them.
  if (SDL_InitSubSystem(SDL_INIT_AUDIO | SDL_INIT_EVENTS) != 0) return nullptr;
  if (Mix_OpenAudioDevice(kRate, AUDIO_S16SYS, 2, kFrames, nullptr, 0) != 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO | SDL_INIT_EVENTS);
    return nullptr;
  }
  // Those of the devices that were there already.
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  Mix_AllocateChannels(kChannels);
  std::unique_ptr<SoundDevice> device(new SoundDevice);
  for (const auto& [name, bytes] : sounds) {
    // The reader only points at the bytes, and the 1 in the next call has it closed even when
    // decoding fails.
    SDL_RWops* file = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (Mix_Chunk* chunk = Mix_LoadWAV_RW(file, 1)) device->chunks.emplace(name, chunk);
  }
  return device;
}

SoundDevice::~SoundDevice() {
  // The output is silenced and closed before the chunks are freed, as the mixer reads from them
  // while they play.
  Mix_HaltChannel(-1);
  Mix_CloseAudio();
  for (const auto& [name, chunk] : chunks) Mix_FreeChunk(chunk);
  SDL_QuitSubSystem(SDL_INIT_AUDIO | SDL_INIT_EVENTS);
}

void SoundDevice::Play(std::string_view sound, float volume) {
  const auto found = chunks.find(std::string(sound));
  if (found == chunks.end()) return;
  // Gives -1 when all channels are busy, and the new sound is then dropped rather than cutting off
  // another.
  const int channel = Mix_GroupAvailable(-1);
  if (channel < 0) return;
  // SDL_mixer counts volume from 0 to 128, so 0.5 becomes 64.
  Mix_Volume(channel, static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
  Mix_PlayChannel(channel, found->second, 0);
}

// Empties the whole queue, so a removal is reported by one call and not again by the next.
bool SoundDevice::IsLost() {
  bool isLost = false;
  SDL_Event event;
  while (SDL_PollEvent(&event) > 0) {
    if (event.type == SDL_AUDIODEVICEREMOVED && !event.adevice.iscapture) isLost = true;
  }
  return isLost;
}

}  // namespace tez
