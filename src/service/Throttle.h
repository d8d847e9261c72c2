#pragma once

#include <chrono>
#include <map>
#include <mutex>
#include <string>

namespace tez {

// Allows each key so many attempts in the quarter of an hour that begins with its first. Thread-safe.
class Throttle {
 public:
  using Time = std::chrono::system_clock::time_point;

  explicit Throttle(int limit) : limit(limit) {}

  // Counts an attempt before it is made, so that parallel ones cannot slip through. Throws a Refusal over the limit.
  void Count(const std::string& key, Time now);
  // Takes back an attempt that turned out well.
  void Forgive(const std::string& key);

 private:
  struct Window {
    Time end;
    int attempts = 0;
  };

  const int limit;
  std::mutex mutex;
  std::map<std::string, Window> windows;
};

}  // namespace tez
