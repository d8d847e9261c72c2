#pragma once

#include <array>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

namespace tez {

// What a request asks of the workers: one that hashes no password, one from a device of the account that it names, or
// one that hashes a password for anybody else.
enum class Lane { Quick, Owner, Stranger };

// A fixed-size pool of workers, with a queue for each lane. Some workers are kept for the lighter lanes, so that a
// quick request never waits behind a hash, and an owner's device behind strangers' hashes only: one takes only quick
// jobs, one an owner's first and then quick ones, and the others an owner's first, then strangers', then quick ones.
// In each lane a worker takes next the sender with the fewest jobs waiting or under way there, the one that has waited
// longest among equals, and each sender's jobs in order: a sender that floods them waits for its own, and another's
// job waits for little more than those under way. A worker that has hashed nothing for a quarter of a second gives
// back the memory that its hashes kept.
class Workers {
 public:
  // That many workers for strangers, and the two kept for the lighter lanes.
  explicit Workers(unsigned count);
  ~Workers();
  Workers(const Workers&) = delete;

  void Post(const std::string& sender, Lane lane, std::function<void()> job);

  // Does every job that has been posted, and then stops.
  void Finish();

 private:
  struct Sender {
    std::deque<std::function<void()>> waiting;
    int running = 0;
  };
  struct Queue {
    std::unordered_map<std::string, Sender> senders;
    // The senders that have jobs waiting, those that waited longest first.
    std::deque<std::string> turns;
  };
  // The lanes that a worker takes, in the order in which it looks at them.
  using Takes = std::vector<Lane>;

  void Work(const Takes& takes);
  Queue& Of(Lane lane) { return queues[static_cast<std::size_t>(lane)]; }

  std::mutex mutex;
  std::condition_variable wake;
  std::array<Queue, 3> queues;
  bool finishing = false;
  std::vector<std::jthread> threads;
};

}  // namespace tez
