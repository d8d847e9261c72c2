/*
 * Limits the attempts for a key within fifteen minutes, and remembers acquaintances for thirty
 * days. Count records an attempt at once, while Begin hands out an Attempt that holds a place
 * until Failed counts it or its destructor lets it go uncounted. `windows` finds a window by key
 * and `ends` orders the same windows by time, so both change together under the mutex; `until` and
 * `byTime` are paired likewise.
 */
#include "service/Throttle.h"

#include <algorithm>
#include <utility>

#include "service/Crypto.h"
#include "service/Protocol.h"

namespace tez {
namespace {

constexpr std::chrono::minutes kWindow{15};
constexpr std::chrono::days kAcquaintance{30};
constexpr std::size_t kMaxAcquaintances = 100'000;

[[noreturn]] void Refuse(Throttle::Time end, Throttle::Time now) {
  // Rounded up, so that nobody is told to return too early: 61 seconds left read as 2 minutes.
  const auto left = std::max(std::chrono::ceil<std::chrono::seconds>(end - now), std::chrono::seconds(1));
  const auto minutes = std::chrono::ceil<std::chrono::minutes>(left).count();
  throw Refusal(Reason::TooManyAttempts,
                "too many attempts: try again in " + std::to_string(minutes) + (minutes == 1 ? " minute" : " minutes"),
                left);
}

}  // namespace

Throttle::Attempt::~Attempt() {
  if (open) throttle.End(key, false, begun);
}

void Throttle::Attempt::Failed() {
  // Clearing `open` first keeps the destructor, or a second call, from ending the attempt twice.
  if (std::exchange(open, false)) throttle.End(key, true, begun);
}

std::size_t Throttle::Size() {
  const std::scoped_lock lock(mutex);
  return windows.size();
}

void Throttle::Forget(Time now) {
  while (!ends.empty() && ends.begin()->first <= now) {
    const auto window = windows.find(ends.begin()->second);
    // An attempt under way holds its window, which goes when the attempt ends.
    if (window->second.open > 0) return;
    windows.erase(window);
    ends.erase(ends.begin());
  }
}

void Throttle::ForgetIfUnused(Windows::iterator window, Time now) {
  if (window->second.open > 0 || (window->second.attempts > 0 && window->second.end > now)) return;
  // Goes first, because the pair is built from the window that the next line destroys.
  ends.erase({window->second.end, window->first});
  windows.erase(window);
}

Throttle::Windows::iterator Throttle::Find(const std::string& key, Time now) {
  Forget(now);
  auto [window, made] = windows.try_emplace(key, Window{now + kWindow});
  if (made) {
    // Forget stops at an expired window with an attempt under way, so this one may have outlived
    // its end. It starts afresh but keeps its `open` count, which those attempts will still lower.
    ends.emplace(window->second.end, key);
  } else if (window->second.end <= now) {
    ends.erase({window->second.end, key});
    window->second.end = now + kWindow;
    window->second.attempts = 0;
    ends.emplace(window->second.end, key);
  }
  return window;
}

void Throttle::Count(const std::string& key, Time now) {
  const std::scoped_lock lock(mutex);
  Window& window = Find(key, now)->second;
  // A refused call is neither counted nor prolongs the window.
  if (window.attempts >= limit) Refuse(window.end, now);
  ++window.attempts;
}

void Throttle::Check(const std::string& key, Time now) {
  const std::scoped_lock lock(mutex);
  // Looks without making a window, and compares the end itself since nothing expired is cleared
  // here.
  const auto window = windows.find(key);
  if (window != windows.end() && window->second.end > now && window->second.attempts >= limit) {
    Refuse(window->second.end, now);
  }
}

Throttle::Attempt Throttle::Begin(const std::string& key, Time now, bool bound) {
  std::unique_lock lock(mutex);
  bool keepsNoHashMemory = false;
  while (true) {
    // Looked up anew on each round, as the window may have been erased while the mutex was free.
    const auto found = Find(key, now);
    Window& window = found->second;
    if (bound && window.attempts >= limit) Refuse(window.end, now);
    // Attempts under way count as if they will fail. With a limit of 5, 3 failures and 2 open, a
    // caller waits: one success lets it in, two failures refuse it.
    if (!bound || window.attempts + window.open < limit) {
      ++window.open;
      return {*this, key, now};
    }
    // The attempts waited for hash a password, and the memory that this thread keeps for its own hashes may be the
    // room that they wait for: it goes before the wait, and the window is looked at again.
    if (!std::exchange(keepsNoHashMemory, true)) {
      lock.unlock();
      Crypto::ReleaseHashMemory();
      lock.lock();
      continue;
    }
    ended.wait(lock);
  }
}

void Throttle::End(const std::string& key, bool failed, Time now) {
  {
    const std::scoped_lock lock(mutex);
    // Surely found, since a window with an open attempt is not erased.
    const auto window = windows.find(key);
    --window->second.open;
    if (failed) ++window->second.attempts;
    ForgetIfUnused(window, now);
  }
  // Waiters for all keys share this condition, so waking just one might reach a thread whose own
  // window has not changed.
  ended.notify_all();
}

void Acquaintances::Add(const std::string& key, Time now) {
  const std::scoped_lock lock(mutex);
  // Taking the old entry out first means that renewing a key in a full store pushes out no other.
  if (const auto known = until.find(key); known != until.end()) {
    byTime.erase({known->second, key});
    until.erase(known);
  }
  // Expired entries go first, then, when the store is full, the one that would expire soonest.
  while (!byTime.empty() && (byTime.begin()->first <= now || until.size() >= kMaxAcquaintances)) {
    until.erase(byTime.begin()->second);
    byTime.erase(byTime.begin());
  }
  until.emplace(key, now + kAcquaintance);
  byTime.emplace(now + kAcquaintance, key);
}

bool Acquaintances::Knows(const std::string& key, Time now) {
  const std::scoped_lock lock(mutex);
  const auto found = until.find(key);
  // Expired entries stay until the next Add, so the time is compared here.
  return found != until.end() && found->second > now;
}

}  // namespace tez
