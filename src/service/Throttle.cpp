#include "service/Throttle.h"

#include "service/Protocol.h"

namespace tez {

void Throttle::Count(const std::string& key, Time now) {
  const std::scoped_lock lock(mutex);
  std::erase_if(windows, [&](const auto& entry) { return entry.second.end <= now; });
  Window& window = windows.try_emplace(key, Window{now + std::chrono::minutes(15)}).first->second;
  if (window.attempts >= limit) throw Refusal(Reason::TooManyAttempts, "too many attempts: try again in 15 minutes");
  ++window.attempts;
}

void Throttle::Forgive(const std::string& key) {
  const std::scoped_lock lock(mutex);
  const auto entry = windows.find(key);
  if (entry != windows.end() && --entry->second.attempts == 0) windows.erase(entry);
}

}  // namespace tez
