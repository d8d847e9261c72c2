#include "platform/device/Heap.h"

// Any header of the C library tells whether it is glibc.
#include <cstdlib>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace tez {

void KeepHeapCompact() {
#if defined(__GLIBC__)
  // Each thread that allocates would otherwise get an arena of its own, a new one whenever a new thread outnumbers
  // them: the helpers that fill text images, Qt's painting pool, the sound and loading threads. An arena keeps what was
  // freed in it for the threads that use it, so resident memory grew with every pass through the games. With one arena
  // for all, the threads of the start wait on each other for its lock while the window is made. Three: the main
  // thread's, and two that the start's first helpers take and leave when they are done, for the next new threads, the
  // QML loader among them; later threads share the three in turn.
  constexpr int kArenas = 3;
  mallopt(M_ARENA_MAX, kArenas);
  // Left alone, the allocator raises the size from which a block is mapped apart each time such a block is freed, so
  // that canvases and large images then come from the heap and leave holes in it when they go.
  constexpr int kMappedApartFrom = 128 * 1024;
  mallopt(M_MMAP_THRESHOLD, kMappedApartFrom);
#endif
}

void ReturnFreePages() {
#if defined(__GLIBC__)
  // The heap gives pages back only from its top, which something still in use nearly always holds.
  malloc_trim(0);
#endif
}

}  // namespace tez
