#pragma once

#include <string>
#include <unordered_map>
#include <unordered_set>

#include "server/Link.h"

// What the bodies under way hold together, counted by the bytes that have arrived (a form as the bytes it holds), and
// each sender's share of it. When a body's next bytes do not fit, the slowest holder gives its body up, of the
// sender's bodies where the sender's share is full, of everyone's where the whole budget is; it may be the body that
// has just grown.
namespace tez::http {

// A body this small is always taken: the cap on connections bounds what such bodies hold together.
constexpr std::size_t kSmallBody = 16 << 10;

class BodyBudget {
 public:
  BodyBudget(std::size_t total, std::size_t share) : total(total), share(share) {}

  // The link now holds `bytes` more of its body, announced as `length`. Those that must give way are evicted.
  void Charge(Link& link, std::size_t bytes, std::uint64_t length, Clock::time_point now);

  // The link's body has gone, or served.
  void Release(Link& link);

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
};

}  // namespace tez::http
