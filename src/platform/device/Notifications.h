#pragma once

#include <string>
#include <vector>

#include "platform/scene/Clock.h"
#include "platform/scene/Global.h"
#include "platform/scene/Signal.h"

namespace tez {

struct Notification {
  UtcTime when;
  std::string title;
  std::string text;
};

// Notifications for later, which arrive whether or not the app still runs. None is delivered until the desktop listens
// to `replaced`.
class Notifications {
 public:
  static Notifications& Instance() { return Global<Notifications>(); }

  // Takes the place of whatever is pending, also from earlier runs.
  void Schedule(std::vector<Notification> notifications) {
    scheduled = std::move(notifications);
    replaced.Emit(scheduled);
  }
  void CancelAll() { Schedule({}); }

  // What this run scheduled last.
  const std::vector<Notification>& Scheduled() const { return scheduled; }

  Signal<const std::vector<Notification>&> replaced;

 private:
  std::vector<Notification> scheduled;
};

}  // namespace tez
