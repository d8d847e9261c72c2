// SDL and its decoders pull in some fifty libraries that the first frame does not need, so they live in a module of
// their own that the speaker loads when it first opens an output.
#include <SDL.h>
#include <SDL_mixer.h>
#include <sched.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <unordered_map>
#include <utility>

#include "platform/sound/SoundDevice.h"

namespace tez {
namespace {

// The format of our files, so that they play as they are.
constexpr int kRate = 44100;
// Room for quick taps over a long sound.
constexpr int kChannels = 16;
// Below the sound server's own threads, which PulseAudio runs at 5, and above every program that is not real-time.
constexpr int kRealTimePriority = 4;
// Sounds asked for within one buffer; more are not heard.
constexpr std::size_t kWaiting = 32;

// SDL asks for no more than a high nice value for its mixing thread unless told to ask the desktop's RealtimeKit for
// real-time, and then asks nothing else: as root, or with a real-time limit, it would get neither. A busy program in
// another session outweighs any nice value, while the mixer must answer the sound server within a few milliseconds.
// So the thread asks for itself: directly where it may, else through RealtimeKit. Without either it keeps what SDL
// gave it, and a thread that is real-time already, as PipeWire's that mixes for SDL, stays as it is.
void RaiseToRealTime() {
  if (const int policy = sched_getscheduler(0) & ~SCHED_RESET_ON_FORK; policy == SCHED_RR || policy == SCHED_FIFO) {
    return;
  }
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
  struct Request {
    Mix_Chunk* chunk = nullptr;
    int volume = 0;
  };

  SdlSoundDevice() = default;
  // On the mixing thread, before it mixes each buffer.
  static void StartWaiting(void* device, Uint8* stream, int length);

  std::unordered_map<std::string, Mix_Chunk*> chunks;
  // From Play to the mixing thread, which starts them. A frame never takes the mixer's lock: the mixing thread would
  // wait for it behind whatever keeps the frame's thread from its turn, and the stream would run dry.
  std::array<Request, kWaiting> waiting;
  std::atomic<std::size_t> written = 0;
  std::atomic<std::size_t> read = 0;
  bool isRaised = false;  // the mixing thread's own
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
  Mix_HookMusic(StartWaiting, device.get());
  for (const auto& [name, bytes] : sounds) {
    SDL_RWops* file = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (Mix_Chunk* chunk = Mix_LoadWAV_RW(file, 1)) device->chunks.emplace(name, chunk);
  }
  return device;
}

SdlSoundDevice::~SdlSoundDevice() {
  Mix_HookMusic(nullptr, nullptr);
  Mix_HaltChannel(-1);
  Mix_CloseAudio();
  for (const auto& [name, chunk] : chunks) Mix_FreeChunk(chunk);
  SDL_QuitSubSystem(SDL_INIT_AUDIO | SDL_INIT_EVENTS);
}

void SdlSoundDevice::Play(std::string_view sound, float volume) {
  const auto found = chunks.find(std::string(sound));
  if (found == chunks.end()) return;
  const std::size_t next = written.load(std::memory_order_relaxed);
  if (next - read.load(std::memory_order_acquire) == kWaiting) return;
  waiting[next % kWaiting] = {found->second,
                              static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME))};
  written.store(next + 1, std::memory_order_release);
}

// The hook that SDL_mixer calls for music, before it mixes the channels into the buffer, with the mixer's lock held.
void SdlSoundDevice::StartWaiting(void* device, Uint8* /*stream*/, int /*length*/) {
  auto& self = *static_cast<SdlSoundDevice*>(device);
  if (!std::exchange(self.isRaised, true)) RaiseToRealTime();
  const std::size_t end = self.written.load(std::memory_order_acquire);
  for (std::size_t next = self.read.load(std::memory_order_relaxed); next != end; ++next) {
    const Request& request = self.waiting[next % kWaiting];
    if (const int channel = Mix_GroupAvailable(-1); channel >= 0) {
      Mix_Volume(channel, request.volume);
      Mix_PlayChannel(channel, request.chunk, 0);
    }
  }
  self.read.store(end, std::memory_order_release);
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
