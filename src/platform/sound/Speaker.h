#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/scene/Lifetime.h"

namespace tez {

class SoundDevice;

// Plays what Audio asks for, through one output stream that stays open. A thread of its own reads the sounds, opens the
// device and watches it, so that neither the start nor a frame ever waits for the sound system; a frame only hands a
// sound to the mixer. Without an output the game is silent, and the thread looks again every few seconds and whenever
// the device it had goes away.
class Speaker final : public Lifetime {
 public:
  // Sets what the sound server's library reads from the environment alone. Call it first in main, before any thread
  // starts: the environment is not safe to change while another thread may read it.
  static void SetEnvironment();

  Speaker();
  ~Speaker();

  // Whether sounds are heard now. For those who listen to them.
  bool IsOpen() const;

 private:
  void Watch(const std::stop_token& stop);

  mutable std::mutex mutex;
  std::condition_variable_any wake;
  std::unique_ptr<SoundDevice> device;  // guarded by `mutex`; null while there is none
  std::jthread thread;
};

}  // namespace tez
