/*
 * Tracks components weakly and lists the enabled ones, sweeping out the dead as it goes.
 */
#pragma once

#include <vector>

#include "platform/scene/Lifetime.h"

namespace tez {

// The living components of one kind, oldest first.
template <class T>
class Roster {
 public:
  void Add(T& member) {
    // Sweeping only when the vector is full keeps Add cheap and stops dead entries from forcing
    // growth.
    if (members.size() == members.capacity()) DropDead();
    members.emplace_back(member);
  }

  std::vector<T*> Enabled() {
    DropDead();
    std::vector<T*> enabled;
    enabled.reserve(members.size());
    for (const Weak<T>& member : members) {
      if (member->IsEnabled()) enabled.push_back(member.Get());
    }
    return enabled;
  }

 private:
  void DropDead() {
    std::erase_if(members, [](const Weak<T>& member) { return !member; });
  }

  std::vector<Weak<T>> members;
};

}  // namespace tez
