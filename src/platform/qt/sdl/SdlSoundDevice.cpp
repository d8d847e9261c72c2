// SDL and its decoders pull in some fifty libraries that the first frame does not need, so they live in a module of
// their own that the speaker loads when it first opens an output.
#include <SDL.h>
#include <SDL_mixer.h>
#include <sched.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <unordered_map>

#include "platform/qt/SoundDevice.h"

namespace tez {
namespace {

// The format of our files, so that they play as they are.
constexpr int kRate = 44100;
// Room for quick taps over a long sound.
constexpr int kChannels = 16;
// Below the sound server's own threads, which PulseAudio runs at 5, and above every program that is not real-time.
constexpr int kRealTimePriority = 4;

// SDL asks for no more than a high nice value for its mixing thread unless told to ask the desktop's RealtimeKit for
// real-time, and then asks nothing else: as root, or with a real-time limit, it would get neither. A busy loop in
// another session outweighs any nice value, while the mixer must answer the sound server within a few milliseconds.
// So the thread asks for itself, in its first buffer: directly where it may, else through RealtimeKit. Without
// either it keeps what SDL gave it.
void MixWithRealTime(void* raised, Uint8* /*stream*/, int /*length*/) {
  if (static_cast<std::atomic<bool>*>(raised)->exchange(true)) return;
  const sched_param parameter{.sched_priority = kRealTimePriority};
  if (sched_setscheduler(0, SCHED_RR | SCHED_RESET_ON_FORK, &parameter) == 0) return;
  SDL_LinuxSetThreadPriorityAndPolicy(gettid(), SDL_THREAD_PRIORITY_TIME_CRITICAL, SCHED_RR);
}

class SdlSoundDevice final : public SoundDevice {
 public:
  static std::unique_ptr<SdlSoundDevice> Open(const std::string& drivers, const SoundFiles& sounds);
  ~SdlSoundDevice() override;

  void Play(std::string_view sound, float volume) override;
  bool IsLost() override;

 private:
  SdlSoundDevice() = default;

  std::unordered_map<std::string, Mix_Chunk*> chunks;
  std::atomic<bool> isRaised = false;
};

std::unique_ptr<SdlSoundDevice> SdlSoundDevice::Open(const std::string& drivers, const SoundFiles& sounds) {
  SDL_SetHint(SDL_HINT_AUDIODRIVER, drivers.c_str());
  // SDL would otherwise turn Ctrl+C into an event that nobody reads.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // What the desktop's mixer shows, and remembers the volume by.
  SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "Tezmind");
  SDL_SetHint(SDL_HINT_AUDIO_DEVICE_STREAM_NAME, "Sound effects");
  SDL_SetHint(SDL_HINT_AUDIO_DEVICE_STREAM_ROLE, "game");
  if (SDL_InitSubSystem(SDL_INIT_AUDIO | SDL_INIT_EVENTS) != 0) return nullptr;
  if (Mix_OpenAudioDevice(kRate, AUDIO_S16SYS, 2, kFrames, nullptr, 0) != 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO | SDL_INIT_EVENTS);
    return nullptr;
  }
  // Those of the devices that were there already.
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  Mix_AllocateChannels(kChannels);
  std::unique_ptr<SdlSoundDevice> device(new SdlSoundDevice);
  Mix_SetPostMix(MixWithRealTime, &device->isRaised);
  for (const auto& [name, bytes] : sounds) {
    SDL_RWops* file = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (Mix_Chunk* chunk = Mix_LoadWAV_RW(file, 1)) device->chunks.emplace(name, chunk);
  }
  return device;
}

SdlSoundDevice::~SdlSoundDevice() {
  Mix_SetPostMix(nullptr, nullptr);
  Mix_HaltChannel(-1);
  Mix_CloseAudio();
  for (const auto& [name, chunk] : chunks) Mix_FreeChunk(chunk);
  SDL_QuitSubSystem(SDL_INIT_AUDIO | SDL_INIT_EVENTS);
}

void SdlSoundDevice::Play(std::string_view sound, float volume) {
  const auto found = chunks.find(std::string(sound));
  if (found == chunks.end()) return;
  const int channel = Mix_GroupAvailable(-1);
  if (channel < 0) return;
  Mix_Volume(channel, static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
  Mix_PlayChannel(channel, found->second, 0);
}

bool SdlSoundDevice::IsLost() {
  bool isLost = false;
  SDL_Event event;
  while (SDL_PollEvent(&event) > 0) {
    if (event.type == SDL_AUDIODEVICEREMOVED && !event.adevice.iscapture) isLost = true;
  }
  return isLost;
}

}  // namespace

}  // namespace tez

// What SoundDevice::Open looks up; the caller owns the result.
extern "C" __attribute__((visibility("default"))) tez::SoundDevice* TezOpenSoundDevice(const std::string& drivers,
                                                                                       const tez::SoundFiles& sounds) {
  return tez::SdlSoundDevice::Open(drivers, sounds).release();
}
