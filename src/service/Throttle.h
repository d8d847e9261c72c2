#pragma once

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <set>
#include <string>

namespace tez {

// Allows each key so many failed attempts in the quarter of an hour that begins with its first. Thread-safe. A refusal
// says when the key's quarter of an hour ends. It keeps only keys with attempts counted or open, in the order in which
// their quarters end, so that an attempt costs O(log n) however many keys there are.
class Throttle {
 public:
  using Time = std::chrono::system_clock::time_point;

  // Holds an attempt's place while its outcome is open. It counts only if it is declared failed.
  class Attempt {
   public:
    Attempt(const Attempt&) = delete;
    ~Attempt();
    void Failed();

   private:
    friend class Throttle;
    Attempt(Throttle& throttle, std::string key, Time begun) : throttle(throttle), key(std::move(key)), begun(begun) {}

    Throttle& throttle;
    const std::string key;
    const Time begun;
    bool open = true;
  };

  explicit Throttle(int limit) : limit(limit) {}

  // How many keys it keeps.
  std::size_t Size();

  // Counts an attempt that is made at once. Throws a Refusal over the limit.
  void Count(const std::string& key, Time now);
  // Throws the Refusal that Count would, and counts nothing.
  void Check(const std::string& key, Time now);
  // For an attempt that may fail. While others are open that could bring the key to its limit, it waits for them, so
  // that parallel attempts cannot slip through, and yet right ones are never refused; the calling thread's hashing
  // memory goes before it waits, since the attempts that it waits for may need that room. Throws a Refusal over the
  // limit. An attempt that is not `bound` by the limit neither waits nor is refused, but counts if it fails.
  [[nodiscard]] Attempt Begin(const std::string& key, Time now, bool bound = true);

 private:
  struct Window {
    Time end;
    int attempts = 0;
    int open = 0;
  };
  using Windows = std::map<std::string, Window>;

  // The key's window, a new one if its quarter has passed. Forgets the windows that have passed and are not open.
  Windows::iterator Find(const std::string& key, Time now);
  void Forget(Time now);
  // Forgets the window if nothing holds it: no attempt open, and none counted in a quarter that is still on.
  void ForgetIfUnused(Windows::iterator window, Time now);
  void End(const std::string& key, bool failed, Time now);

  const int limit;
  std::mutex mutex;
  std::condition_variable ended;
  Windows windows;
  // Each window's end, the soonest first.
  std::set<std::pair<Time, std::string>> ends;
};

// Remembers, for a month, the keys that were let in: which sender signed in to which account. It forgets the oldest
// when it would hold more than it may. Thread-safe.
class Acquaintances {
 public:
  using Time = std::chrono::system_clock::time_point;

  void Add(const std::string& key, Time now);
  bool Knows(const std::string& key, Time now);

 private:
  std::mutex mutex;
  std::map<std::string, Time> until;
  // The same, the soonest to be forgotten first.
  std::set<std::pair<Time, std::string>> byTime;
};

}  // namespace tez
