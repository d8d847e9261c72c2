#pragma once

namespace tez {

// Tunes the C library's allocator for a program whose main thread does nearly all the allocating. Call it first
// thing in main, before any thread starts.
void KeepHeapCompact();

}  // namespace tez
