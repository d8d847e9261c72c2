#pragma once

#include <QThread>

#include "platform/scene/Lifetime.h"

namespace tez {

// Plays what Audio asks for. The sound system is opened and fed on a thread of its own, so that neither the start nor
// a frame ever waits for it.
class Speaker final : public Lifetime {
 public:
  Speaker();
  ~Speaker();

 private:
  QThread thread;
};

}  // namespace tez
