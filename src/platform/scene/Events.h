#pragma once

#include <any>
#include <utility>

#include "platform/scene/Signal.h"

namespace tez {

// The listeners of one event id. Components join with Component::Listen.
Signal<const std::any&>& EventChannel(int id);

// Every listener runs at once, inside this call.
template <class Id>
void SendEvent(Id id, std::any payload = {}) {
  EventChannel(static_cast<int>(id)).Emit(payload);
}

}  // namespace tez
