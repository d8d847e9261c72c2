#pragma once

#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "server/Link.h"

// What the bodies under way hold together, counted by the bytes that have arrived (a form as the bytes it holds), and
// each sender's share of it. When a body's next bytes do not fit, the slowest holder gives its body up, of the
// sender's bodies where the sender's share is full, of everyone's where the whole budget is; it may be the body that
// has just grown.
namespace tez::http {

// A body this small is always taken: the cap on connections bounds what such bodies hold together.
constexpr std::size_t kSmallBody = 16 << 10;
// Memory this large is a mapping of its own (the server sets the C library's threshold so); a body begins in less.
constexpr std::size_t kMappedBody = 128 << 10;
constexpr std::size_t kHeapBody = 96 << 10;

class BodyBudget {
 public:
  BodyBudget(std::size_t total, std::size_t share) : total(total), share(share) {}

  // The link now holds `bytes` more of its body, announced as `length`. Those that must give way are evicted.
  void Charge(Link& link, std::size_t bytes, std::uint64_t length, Clock::time_point now);

  // The link's body has gone, or served.
  void Release(Link& link);

  // A body's memory. It begins on the heap, and moves to memory of its announced length once it outgrows that: memory
  // that a body before it gave back, where there is some. Each mapping made or unmade waits for the process's memory
  // map, which the workers' password hashes hold much of the time: the loop must not wait on it body by body.
  std::string Begin(std::size_t length);
  void Grow(std::string& body, std::size_t length, Clock::time_point now);
  // A body's memory once it has served or been dropped, kept for the next bodies while what is kept stays within the
  // budget.
  void GiveBack(std::string&& body);
  // Memory for a worker to free, away from the loop: what was given back beyond the budget, and what is kept once no
  // body has taken any for a moment.
  std::vector<std::string> LetGo(Clock::time_point now);

  std::size_t Used() const { return used; }
  std::size_t HeldBy(const std::string& sender) const;

 private:
  void Evict(Link& link);
  Link* Slowest(const std::string* sender, Clock::time_point now) const;

  const std::size_t total;
  const std::size_t share;
  std::size_t used = 0;
  std::unordered_map<std::string, std::size_t> senders;
  std::unordered_set<Link*> holders;
  std::vector<std::string> spares;
  std::size_t spareBytes = 0;
  std::vector<std::string> unwanted;
  Clock::time_point lastTaken;
};

}  // namespace tez::http
