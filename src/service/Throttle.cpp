#include "service/Throttle.h"

#include <utility>

#include "service/Protocol.h"

namespace tez {
namespace {

[[noreturn]] void Refuse() { throw Refusal(Reason::TooManyAttempts, "too many attempts: try again in 15 minutes"); }

}  // namespace

Throttle::Attempt::~Attempt() {
  if (open) throttle.End(key, false);
}

void Throttle::Attempt::Failed() {
  if (std::exchange(open, false)) throttle.End(key, true);
}

Throttle::Window& Throttle::Find(const std::string& key, Time now) {
  std::erase_if(windows, [&](const auto& entry) { return entry.second.end <= now && entry.second.open == 0; });
  return windows.try_emplace(key, Window{now + std::chrono::minutes(15)}).first->second;
}

void Throttle::Count(const std::string& key, Time now) {
  const std::scoped_lock lock(mutex);
  Window& window = Find(key, now);
  if (window.attempts >= limit) Refuse();
  ++window.attempts;
}

Throttle::Attempt Throttle::Begin(const std::string& key, Time now, bool bound) {
  std::unique_lock lock(mutex);
  while (true) {
    Window& window = Find(key, now);
    const int before = window.attempts + window.open;
    if (bound && window.attempts >= limit) Refuse();
    if (!bound || before < limit) {
      ++window.open;
      return {*this, key, before};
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

}  // namespace tez
