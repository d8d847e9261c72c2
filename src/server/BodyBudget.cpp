#include "server/BodyBudget.h"

namespace tez::http {

void BodyBudget::Charge(Link& link, std::size_t bytes, std::uint64_t length, Clock::time_point now) {
  if (link.evicted || length <= kSmallBody || bytes == 0) return;
  if (!link.charged) {
    link.charged = true;
    holders.insert(&link);
  }
  link.held += bytes;
  used += bytes;
  senders[link.sender] += bytes;
  for (Link* slowest = nullptr; HeldBy(link.sender) > share && (slowest = Slowest(&link.sender, now));) Evict(*slowest);
  for (Link* slowest = nullptr; used > total && (slowest = Slowest(nullptr, now));) Evict(*slowest);
}

std::size_t BodyBudget::HeldBy(const std::string& sender) const {
  const auto found = senders.find(sender);
  return found == senders.end() ? 0 : found->second;
}

void BodyBudget::Release(Link& link) {
  if (!link.charged) return;
  link.charged = false;
  holders.erase(&link);
  used -= link.held;
  if (const auto sender = senders.find(link.sender); sender != senders.end()) {
    sender->second -= link.held;
    if (sender->second == 0) senders.erase(sender);
  }
  link.held = 0;
}

void BodyBudget::Evict(Link& link) {
  Release(link);
  link.evicted = true;
  std::string().swap(link.body);
}

Link* BodyBudget::Slowest(const std::string* sender, Clock::time_point now) const {
  Link* slowest = nullptr;
  double slowestRate = 0;
  for (Link* holder : holders) {
    // A body that has come whole is no longer arriving: it stays until it has served.
    if ((sender && holder->sender != *sender) || holder->step != Step::Body) continue;
    const double rate = RateOf(*holder, holder->held, now);
    if (!slowest || rate < slowestRate) {
      slowest = holder;
      slowestRate = rate;
    }
  }
  return slowest;
}

}  // namespace tez::http
