#pragma once

#if defined(__SANITIZE_THREAD__)
#include <sanitizer/tsan_interface.h>
#endif

namespace tez {

// Marks where work passes to another thread through Qt's queues or thread pool. Qt orders such a hand-off with locks
// of its own, which ThreadSanitizer does not see unless Qt itself was built with it; these tell it instead, so that
// what the handing thread wrote before is known to come before what the taking thread reads after. Elsewhere they are
// nothing. The taking side calls TakeOver before it reads anything that it was handed.
class HandOff {
 public:
  void Give() {
#if defined(__SANITIZE_THREAD__)
    __tsan_release(this);
#endif
  }
  void TakeOver() {
#if defined(__SANITIZE_THREAD__)
    __tsan_acquire(this);
#endif
  }
};

}  // namespace tez
