#pragma once

namespace tez {

// Tunes the C library's allocator for a program whose main thread does nearly all the allocating, and whose start runs
// a few helpers beside it. Call it first thing in main, before any thread starts.
void KeepHeapCompact();

// Gives back to the system the pages of the heap that hold only freed memory. It takes about a millisecond: call it
// where a frame may come a little late, as when a game has ended.
void ReturnFreePages();

}  // namespace tez
