#include "server/MemoryBudget.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <iterator>
#include <limits>
#include <utility>

namespace tez::http {
namespace {

// Memory that bodies gave back is kept this long after a body last took some.
constexpr std::chrono::seconds kSparesKept{1};

// The pages of a body that is to be freed go back to the system at once, but for the first, where the C library keeps
// what it knows of the block: only unmapping the block waits for the process's memory map, and a worker does that.
void Discard(std::string& body) {
  static const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
  const auto begin = (reinterpret_cast<std::uintptr_t>(body.data()) + page) & ~(page - 1);
  const auto end = (reinterpret_cast<std::uintptr_t>(body.data()) + body.capacity()) & ~(page - 1);
  if (end > begin) madvise(reinterpret_cast<void*>(begin), end - begin, MADV_DONTNEED);
}

}  // namespace

MemoryBudget::MemoryBudget(std::size_t total, std::size_t share)
    : total(total), share(share), hashingMost(total - total / 8) {}

std::size_t MemoryBudget::HeldBy(const std::string& sender) const {
  const auto found = senders.find(sender);
  return found == senders.end() ? 0 : found->second.held;
}

bool MemoryBudget::Fits(const std::string& sender, std::size_t bytes) const {
  return bytes <= kSmallBody || HeldBy(sender) + bytes <= share;
}

MemoryBudget::Rank MemoryBudget::RankOf(const std::string& name, const Sender& sender) {
  return {sender.held, sender.yielding.empty() ? 0 : (*sender.yielding.begin())->since, name};
}

void MemoryBudget::Count(Holding& holding, std::size_t bytes) {
  Sender& sender = senders[holding.sender];
  if (sender.held > 0) heaviest.erase(RankOf(holding.sender, sender));
  if (holding.charged) {
    if (Yields(holding)) sender.yielding.erase(&holding);
    sender.held -= holding.bytes;
    used -= holding.bytes;
  } else {
    holding.since = ++charges;
  }
  holding.charged = bytes > 0;
  holding.bytes = bytes;
  if (holding.charged) {
    sender.held += bytes;
    used += bytes;
    if (Yields(holding)) sender.yielding.insert(&holding);
  }
  if (sender.held > 0) {
    heaviest.insert(RankOf(holding.sender, sender));
  } else {
    senders.erase(holding.sender);
  }
}

void MemoryBudget::Take(Holding& holding, std::size_t bytes) {
  if (!holding.evicted) Count(holding, bytes);
}

void MemoryBudget::Hold(Holding& holding, std::size_t bytes) {
  if (holding.evicted) return;
  const bool grew = bytes > holding.bytes;
  Count(holding, bytes);
  if (!grew) return;
  while (HeldBy(holding.sender) > share) {
    Holding* largest = LargestOf(holding.sender);
    if (!largest) break;
    Evict(*largest, &holding);
  }
  Settle(&holding);
}

void MemoryBudget::Release(Holding& holding) {
  if (holding.charged) Count(holding, 0);
}

void MemoryBudget::Settle(const Holding* charging) {
  // The hashes are not given way to: a charge may have to wait for one to end.
  while (used + counted.load(std::memory_order_relaxed) > total) {
    Holding* largest = nullptr;
    for (const auto& [held, since, sender] : heaviest) {
      if ((largest = LargestOf(sender))) break;
    }
    if (!largest) return;
    Evict(*largest, charging);
  }
}

Holding* MemoryBudget::LargestOf(const std::string& sender) const {
  const auto found = senders.find(sender);
  return found == senders.end() || found->second.yielding.empty() ? nullptr : *found->second.yielding.begin();
}

bool MemoryBudget::Evict(Holding& holding, const Holding* charging) {
  using Kind = Holding::Kind;
  if (holding.kind == Kind::Waiting && holding.job->taken.exchange(true)) {
    // A worker has it now: it stays until the worker has let it go.
    Sender& sender = senders.at(holding.sender);
    heaviest.erase(RankOf(holding.sender, sender));
    sender.yielding.erase(&holding);
    heaviest.insert(RankOf(holding.sender, sender));
    holding.kind = Kind::Working;
    return false;
  }
  Release(holding);
  holding.evicted = true;
  switch (holding.kind) {
    case Kind::Head: break;
    case Kind::Body: GiveBack(std::exchange(holding.link->body, {})); break;
    case Kind::Waiting:
      GiveBack(std::exchange(holding.job->request.body, {}));
      holding.job->request.parameters.clear();
      break;
    case Kind::Working:
    case Kind::Answer: break;
  }
  if (&holding == charging || !holding.link) return true;
  Link& link = *holding.link;
  boost::system::error_code ignored;
  switch (holding.kind) {
    // Its read ends, and it answers.
    case Kind::Head: link.socket.cancel(ignored); break;
    // It reads the rest, and then answers.
    case Kind::Body: break;
    case Kind::Waiting: link.wake.cancel(); break;
    case Kind::Working: break;
    // It has begun to go: the connection ends.
    case Kind::Answer: link.Shut(); break;
  }
  return true;
}

std::string MemoryBudget::Begin(std::size_t length) {
  std::string body;
  body.reserve(std::min(length, kHeapBody));
  return body;
}

void MemoryBudget::Grow(std::string& body, std::size_t length, Clock::time_point now) {
  lastTaken = now;
  std::string grown;
  const auto fits = std::ranges::min_element(spares, {}, [&](const std::string& spare) {
    return spare.capacity() >= length ? spare.capacity() : std::numeric_limits<std::size_t>::max();
  });
  if (fits != spares.end() && fits->capacity() >= length) {
    spareBytes -= fits->capacity();
    grown.swap(*fits);
    std::swap(*fits, spares.back());
    spares.pop_back();
  } else {
    grown.reserve(length);
  }
  grown.append(body);
  GiveBack(std::exchange(body, std::move(grown)));
}

void MemoryBudget::GiveBack(std::string&& body) {
  if (body.capacity() < kMappedBody) {
    std::string().swap(body);
  } else if (spareBytes + body.capacity() > std::min(total / 4, kSpareBodies)) {
    Discard(body);
    unwanted.push_back(std::exchange(body, {}));
  } else {
    body.clear();
    spareBytes += body.capacity();
    spares.push_back(std::exchange(body, {}));
  }
}

std::vector<std::string> MemoryBudget::LetGo(Clock::time_point now) {
  if (!spares.empty() && now - lastTaken >= kSparesKept) {
    for (std::string& spare : spares) Discard(spare);
    std::ranges::move(spares, std::back_inserter(unwanted));
    spares.clear();
    spares.shrink_to_fit();
    spareBytes = 0;
  }
  return std::exchange(unwanted, {});
}

void MemoryBudget::TakeForHashing(std::size_t bytes) {
  {
    std::unique_lock lock(hashMutex);
    hashesWaiting.fetch_add(1, std::memory_order_relaxed);
    const std::uint64_t turn = nextHashTurn++;
    hashRoom.wait(lock, [&] {
      const std::size_t now = hashing.load(std::memory_order_relaxed);
      return turn == hashTurn && (now == 0 || now + bytes <= hashingMost);
    });
    ++hashTurn;
    hashesWaiting.fetch_sub(1, std::memory_order_relaxed);
    // A region larger than all that the hashes may take is taken alone, and stands beside the budget.
    if (hashing.load(std::memory_order_relaxed) == 0 && bytes > hashingMost) beside = bytes;
    hashing.fetch_add(bytes, std::memory_order_relaxed);
    counted.store(hashing.load(std::memory_order_relaxed) - beside, std::memory_order_relaxed);
  }
  // The next in turn may fit too.
  hashRoom.notify_all();
  if (settleSoon) settleSoon();
}

void MemoryBudget::GiveBackFromHashing(std::size_t bytes) {
  {
    const std::scoped_lock lock(hashMutex);
    hashing.fetch_sub(bytes, std::memory_order_relaxed);
    if (hashing.load(std::memory_order_relaxed) == 0) beside = 0;
    counted.store(hashing.load(std::memory_order_relaxed) - beside, std::memory_order_relaxed);
  }
  hashRoom.notify_all();
}

}  // namespace tez::http
