#pragma once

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

// A fixed-size pool of workers that take next the sender with the fewest jobs waiting or under way, the one that has
// waited longest among equals, and each sender's jobs in order: a sender that floods them waits for its own, and
// another's job waits for little more than those under way.
class Workers {
 public:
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

  void Work();

  std::mutex mutex;
  std::condition_variable wake;
  std::unordered_map<std::string, Sender> senders;
  // The senders that have jobs waiting, those that waited longest first.
  std::deque<std::string> turns;
  bool finishing = false;
  std::vector<std::jthread> threads;
};

}  // namespace tez
