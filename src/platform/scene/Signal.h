#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/scene/Lifetime.h"

namespace tez {

// Calls its listeners in the order they connected. A listener lasts until its owner dies or disconnects, which may
// happen during Emit.
template <class... Args>
class Signal {
 public:
  void Connect(const Lifetime& owner, std::function<void(Args...)> listener) {
    std::erase_if(slots, [](const auto& slot) { return !slot->owner; });
    slots.push_back(std::make_shared<Slot>(Slot{owner, std::move(listener)}));
  }

  void Disconnect(const Lifetime& owner) {
    for (const auto& slot : slots) {
      if (slot->owner.Get() == &owner) slot->owner = {};
    }
  }

  void Emit(Args... args) const {
    const auto current = slots;
    for (const auto& slot : current) {
      if (slot->owner) slot->listener(args...);
    }
  }

 private:
  struct Slot {
    Weak<const Lifetime> owner;
    std::function<void(Args...)> listener;
  };

  std::vector<std::shared_ptr<Slot>> slots;
};

}  // namespace tez
