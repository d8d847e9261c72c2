#pragma once

#include <cstddef>
#include <vector>

#include "server/Link.h"

// The connections' read buffers, carved from one mapping made at the start and each kept for the next connection once
// its own is done with it. A crowd of connections coming and going then takes no memory from the system, nor gives
// any back, one by one: growing the heap, or the kernel giving a page that it writes first, waits for the process's
// memory map, which the workers' password hashes hold much of the time, and the loop must not wait on them. Beyond
// the mapping, a buffer comes from the heap. It lives on the loop's thread.
namespace tez::http {

class Buffers {
 public:
  // `count` buffers of `size` bytes, as large as the largest one a connection may need.
  Buffers(std::size_t size, std::size_t count);
  Buffers(const Buffers&) = delete;
  ~Buffers();

  std::size_t Size() const { return size; }

  void* Take(Clock::time_point now);
  void GiveBack(void* block);

  // Once none has been taken for a moment, the pages of those not in use go back to the system.
  void LetGo(Clock::time_point now);

 private:
  const std::size_t size;
  const std::size_t count;
  char* region = nullptr;
  // The most recently given back last, taken first: its pages are there already.
  std::vector<char*> free;
  Clock::time_point lastTaken;
  bool takenSinceLetGo = false;
};

// Beast's buffers allocate through this: always one of the loop's buffers.
template <class T>
struct BufferAllocator {
  using value_type = T;

  explicit BufferAllocator(Buffers& buffers) : buffers(&buffers) {}
  template <class U>
  BufferAllocator(const BufferAllocator<U>& other) : buffers(other.buffers) {}

  T* allocate(std::size_t n) {
    if (n * sizeof(T) > buffers->Size()) throw std::bad_alloc();
    return static_cast<T*>(buffers->Take(Clock::now()));
  }
  void deallocate(T* block, std::size_t) { buffers->GiveBack(block); }

  friend bool operator==(const BufferAllocator& a, const BufferAllocator& b) { return a.buffers == b.buffers; }

  Buffers* buffers;
};

}  // namespace tez::http
