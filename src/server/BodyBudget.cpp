/*
 * Counts the bytes that bodies hold, in total and by sender, evicts the slowest when a limit is
 * passed, and recycles large body memory. Charge and Release keep `used`, `senders` and `holders`
 * in step, while Grow and GiveBack pass memory through `spares` and LetGo hands the surplus to its
 * caller.
 */
#include "server/BodyBudget.h"

#include <algorithm>
#include <iterator>
#include <limits>
#include <utility>

namespace tez::http {
namespace {

// Memory that bodies gave back is kept this long after a body last took some.
constexpr std::chrono::seconds kSparesKept{1};

}  // namespace

void BodyBudget::Charge(Link& link, std::size_t bytes, std::uint64_t length, Clock::time_point now) {
  if (link.evicted || length <= kSmallBody || bytes == 0) return;
  if (!link.charged) {
    link.charged = true;
    holders.insert(&link);
  }
  link.held += bytes;
  used += bytes;
  senders[link.sender] += bytes;
  // The sender's share is settled first, since those evictions lower `used` too and may spare
  // other senders. Either loop also stops when Slowest finds no body still arriving.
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
    // A sender that holds nothing leaves the map, so it does not grow with every sender seen.
    if (sender->second == 0) senders.erase(sender);
  }
  link.held = 0;
}

void BodyBudget::Evict(Link& link) {
  Release(link);
  // From now on Charge ignores this link.
  link.evicted = true;
  GiveBack(std::exchange(link.body, {}));
}

std::string BodyBudget::Begin(std::size_t length) {
  std::string body;
  body.reserve(std::min(length, kHeapBody));
  return body;
}

void BodyBudget::Grow(std::string& body, std::size_t length, Clock::time_point now) {
  lastTaken = now;
  std::string grown;
  // Finds the smallest spare that fits. One too small ranks as the maximum, so for 200 KiB among
  // spares of 128, 512 and 256 the 256 wins. With none large enough a small one may still come
  // back, hence the second check of capacity.
  const auto fits = std::ranges::min_element(spares, {}, [&](const std::string& spare) {
    return spare.capacity() >= length ? spare.capacity() : std::numeric_limits<std::size_t>::max();
  });
  if (fits != spares.end() && fits->capacity() >= length) {
    // Must come before the swap, which leaves `*fits` without that capacity.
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

void BodyBudget::GiveBack(std::string&& body) {
  if (body.capacity() < kMappedBody) {
    std::string().swap(body);
  } else if (spareBytes + body.capacity() > total / 4) {
    unwanted.push_back(std::exchange(body, {}));
  } else {
    // Empties the text but keeps the capacity, as Grow appends to a spare.
    body.clear();
    spareBytes += body.capacity();
    spares.push_back(std::exchange(body, {}));
  }
}

std::vector<std::string> BodyBudget::LetGo(Clock::time_point now) {
  if (!spares.empty() && now - lastTaken >= kSparesKept) {
    std::ranges::move(spares, std::back_inserter(unwanted));
    spares.clear();
    spares.shrink_to_fit();
    spareBytes = 0;
  }
  return std::exchange(unwanted, {});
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
