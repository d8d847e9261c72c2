#include "server/Buffers.h"

#include <sys/mman.h>

#include <algorithm>
#include <new>

namespace tez::http {
namespace {

// What is not in use goes back this long after a buffer was last taken.
constexpr std::chrono::seconds kKept{1};

}  // namespace

Buffers::Buffers(std::size_t size, std::size_t count) : size(size), count(count) {
  void* mapped =
      mmap(nullptr, size * count, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
  if (mapped == MAP_FAILED) throw std::bad_alloc();
  region = static_cast<char*>(mapped);
  free.reserve(count);
  for (std::size_t i = count; i-- > 0;) free.push_back(region + i * size);
}

Buffers::~Buffers() { munmap(region, size * count); }

void* Buffers::Take(Clock::time_point now) {
  lastTaken = now;
  takenSinceLetGo = true;
  if (free.empty()) return ::operator new(size);
  char* block = free.back();
  free.pop_back();
  return block;
}

void Buffers::GiveBack(void* block) {
  char* bytes = static_cast<char*>(block);
  if (bytes < region || bytes >= region + size * count) {
    ::operator delete(block);
    return;
  }
  free.push_back(bytes);
}

void Buffers::LetGo(Clock::time_point now) {
  if (!takenSinceLetGo || now - lastTaken < kKept) return;
  takenSinceLetGo = false;
  // The runs of buffers not in use, each given back at once.
  std::vector<char*> sorted = free;
  std::ranges::sort(sorted);
  for (std::size_t i = 0; i < sorted.size();) {
    std::size_t j = i + 1;
    while (j < sorted.size() && sorted[j] == sorted[j - 1] + size) ++j;
    madvise(sorted[i], (j - i) * size, MADV_DONTNEED);
    i = j;
  }
}

}  // namespace tez::http
