/*
 * Creates the signal of an event id at its first use, in one map per engine.
 */
#include "platform/scene/Events.h"

#include <map>

#include "platform/scene/Engine.h"

namespace tez {

Signal<const std::any&>& EventChannel(int id) {
  struct Channels : std::map<int, Signal<const std::any&>> {};
  return Global<Channels>()[id];
}

}  // namespace tez
