#include "service/Throttle.h"

#include <algorithm>
#include <utility>

#include "service/Protocol.h"

namespace tez {
namespace {

constexpr std::chrono::minutes kWindow{15};
constexpr std::chrono::days kAcquaintance{30};
constexpr std::size_t kMaxAcquaintances = 100'000;

[[noreturn]] void Refuse(Throttle::Time end, Throttle::Time now) {
  const auto left = std::max(std::chrono::ceil<std::chrono::seconds>(end - now), std::chrono::seconds(1));
  const auto minutes = std::chrono::ceil<std::chrono::minutes>(left).count();
  throw Refusal(Reason::TooManyAttempts,
                "too many attempts: try again in " + std::to_string(minutes) + (minutes == 1 ? " minute" : " minutes"),
                left);
}

}  // namespace

Throttle::Attempt::~Attempt() {
  if (open) throttle.End(key, false);
}

void Throttle::Attempt::Failed() {
  if (std::exchange(open, false)) throttle.End(key, true);
}

Throttle::Window& Throttle::Find(const std::string& key, Time now) {
  std::erase_if(windows, [&](const auto& entry) { return entry.second.end <= now && entry.second.open == 0; });
  return windows.try_emplace(key, Window{now + kWindow}).first->second;
}

void Throttle::Count(const std::string& key, Time now) {
  const std::scoped_lock lock(mutex);
  Window& window = Find(key, now);
  if (window.attempts >= limit) Refuse(window.end, now);
  ++window.attempts;
}

void Throttle::Check(const std::string& key, Time now) {
  const std::scoped_lock lock(mutex);
  const auto window = windows.find(key);
  if (window != windows.end() && window->second.end > now && window->second.attempts >= limit) {
    Refuse(window->second.end, now);
  }
}

Throttle::Attempt Throttle::Begin(const std::string& key, Time now, bool bound) {
  std::unique_lock lock(mutex);
  while (true) {
    Window& window = Find(key, now);
    if (bound && window.attempts >= limit) Refuse(window.end, now);
    if (!bound || window.attempts + window.open < limit) {
      ++window.open;
      return {*this, key};
    }
    ended.wait(lock);
  }
}

void Throttle::End(const std::string& key, bool failed) {
  {
    const std::scoped_lock lock(mutex);
    Window& window = windows.at(key);
    --window.open;
    if (failed) ++window.attempts;
  }
  ended.notify_all();
}

void Acquaintances::Add(const std::string& key, Time now) {
  const std::scoped_lock lock(mutex);
  if (until.size() >= kMaxAcquaintances && !until.contains(key)) {
    std::erase_if(until, [&](const auto& entry) { return entry.second <= now; });
    if (until.size() >= kMaxAcquaintances) {
      until.erase(std::ranges::min_element(until, {}, [](const auto& entry) { return entry.second; }));
    }
  }
  until[key] = now + kAcquaintance;
}

bool Acquaintances::Knows(const std::string& key, Time now) {
  const std::scoped_lock lock(mutex);
  const auto found = until.find(key);
  return found != until.end() && found->second > now;
}

}  // namespace tez
