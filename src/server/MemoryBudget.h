#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "server/Link.h"

// All the memory that clients make the server hold, on one budget: heads and bodies as they arrive, bodies whole and
// waiting for a worker or with one, answers waiting to be taken, and the regions that the password hashes work in. One
// sender's holdings may take a share of it. When a holding grows past the sender's share, the sender's largest holding
// gives way; past the whole budget, the largest holding of the sender that holds most. Each gives way in its own manner
// (Holding::Kind), and is told so; a body that a worker has, and a hash, never give way. The hashes take their regions
// first, up to seven eighths of the budget, and a hash waits for room beyond that; one hash may always run, beside a
// budget too small for its region.
namespace tez::http {

// A body or an answer this small is not counted: the cap on connections bounds what such ones hold together.
constexpr std::size_t kSmallBody = 16 << 10;
// Memory this large is a mapping of its own (the server sets the C library's threshold so); a body begins in less.
constexpr std::size_t kMappedBody = 128 << 10;
constexpr std::size_t kHeapBody = 96 << 10;
// Memory that bodies gave back is kept for the next ones up to this much.
constexpr std::size_t kSpareBodies = 16 << 20;

class MemoryBudget {
 public:
  MemoryBudget(std::size_t total, std::size_t share);
  MemoryBudget(const MemoryBudget&) = delete;

  // On the loop's thread. The holding now holds `bytes`, more or fewer than before; where they do not fit, holdings
  // give way until they do, the holding itself perhaps. One that gives way is marked `evicted` and no longer counted;
  // the others are told (their socket, timer or connection), but the one being charged is left to its caller.
  void Hold(Holding& holding, std::size_t bytes);
  // Counts the holding without making room: for bytes that were counted already under another holding.
  void Take(Holding& holding, std::size_t bytes);
  void Release(Holding& holding);
  // Holdings give way until what all hold is within the budget: after the hashes have taken more.
  void Settle(const Holding* charging = nullptr);
  // Whether a body of that length would fit in the sender's share beside what it holds.
  bool Fits(const std::string& sender, std::size_t bytes) const;

  // A body's memory. It begins on the heap, and moves to memory of its announced length once it outgrows that: memory
  // that a body before it gave back, where there is some. Each mapping made or unmade waits for the process's memory
  // map, which the workers' password hashes hold much of the time: the loop must not wait on it body by body.
  std::string Begin(std::size_t length);
  void Grow(std::string& body, std::size_t length, Clock::time_point now);
  // A body's memory once it has served or been dropped, kept for the next bodies up to kSpareBodies.
  void GiveBack(std::string&& body);
  // Memory for a worker to free, away from the loop: what was given back beyond the spares, and what is kept once no
  // body has taken any for a moment.
  std::vector<std::string> LetGo(Clock::time_point now);

  // On any thread: the hashes' regions. Take waits while the hashes hold all they may, and behind the hashes that
  // waited before it.
  void TakeForHashing(std::size_t bytes);
  void GiveBackFromHashing(std::size_t bytes);
  bool HashWaits() const { return hashesWaiting.load(std::memory_order_relaxed) > 0; }
  // Called on the hashing thread once a hash has taken more, so that the loop makes room soon.
  std::function<void()> settleSoon;

  // What is counted, all together (the hashes too) and of one sender.
  std::size_t Used() const { return used + counted.load(std::memory_order_relaxed); }
  std::size_t HeldBy(const std::string& sender) const;

 private:
  struct Larger {
    bool operator()(const Holding* a, const Holding* b) const {
      return a->bytes != b->bytes ? a->bytes > b->bytes : a->since > b->since;
    }
  };
  struct Sender {
    std::size_t held = 0;
    // Those that may give way, the largest first.
    std::set<Holding*, Larger> yielding;
  };

  // A sender by what it holds, then by how new its largest holding that may give way is: of two senders that hold
  // alike, the newer holding goes, so that an answer already on its way is not cut off for one that is yet to begin.
  using Rank = std::tuple<std::size_t, std::uint64_t, std::string>;
  static Rank RankOf(const std::string& name, const Sender& sender);

  static bool Yields(const Holding& holding) { return holding.kind != Holding::Kind::Working; }
  void Count(Holding& holding, std::size_t bytes);
  // Makes the holding give way. False when it cannot: a worker has taken its body meanwhile.
  bool Evict(Holding& holding, const Holding* charging);
  Holding* LargestOf(const std::string& sender) const;

  const std::size_t total;
  const std::size_t share;
  const std::size_t hashingMost;
  std::size_t used = 0;
  std::uint64_t charges = 0;
  std::unordered_map<std::string, Sender> senders;
  // Every sender that holds something, the one that holds most first.
  std::set<Rank, std::greater<>> heaviest;

  std::vector<std::string> spares;
  std::size_t spareBytes = 0;
  std::vector<std::string> unwanted;
  Clock::time_point lastTaken;

  std::mutex hashMutex;
  std::condition_variable hashRoom;
  // Under the mutex: what the hashes hold, and of it, a region that stands beside a budget too small for it.
  std::atomic<std::size_t> hashing = 0;
  std::size_t beside = 0;
  // What the hashes hold on the budget, read by the loop.
  std::atomic<std::size_t> counted = 0;
  std::atomic<int> hashesWaiting = 0;
  // Under the mutex: the hashes that wait take room in the order they came, so that a worker that has just given its
  // region back cannot take it again before those that waited for it.
  std::uint64_t nextHashTurn = 0;
  std::uint64_t hashTurn = 0;
};

}  // namespace tez::http
