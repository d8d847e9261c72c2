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
  // freed in it for its own thread, so resident memory grew with every pass through the games. Their allocations are
  // small and brief, and each thread's own cache spares them the shared lock.
  mallopt(M_ARENA_MAX, 1);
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
