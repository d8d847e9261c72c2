#include "platform/qt/FontConfigReadAhead.h"

#include <fontconfig/fontconfig.h>

#include <condition_variable>
#include <mutex>

namespace tez {
namespace {

struct Reading {
  std::mutex mutex;
  std::condition_variable done;
  bool underWay = false;
};

Reading& State() {
  static Reading reading;
  return reading;
}

void Read() {
  FcInit();
  Reading& state = State();
  const std::scoped_lock lock(state.mutex);
  state.underWay = false;
  state.done.notify_all();
}

}  // namespace

FontConfigReadAhead::FontConfigReadAhead() {
  {
    const std::scoped_lock lock(State().mutex);
    State().underWay = true;
  }
  reading = std::thread(Read);
}

FontConfigReadAhead::~FontConfigReadAhead() { reading.join(); }

void FontConfigReadAhead::Wait() {
  Reading& state = State();
  std::unique_lock lock(state.mutex);
  state.done.wait(lock, [&] { return !state.underWay; });
}

}  // namespace tez
