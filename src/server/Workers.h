#pragma once

#include <array>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

namespace tez {

// What a request asks of the workers: one that hashes no password, one from a device of the account that it names, or
// one that hashes a password for anybody else.
enum class Lane { Quick, Owner, Stranger };

// Where a request waits: its lane and, for an owner's device, the account that it signs in to, whose share of the
// owners' lane is bounded.
struct Placement {
  // A lane alone is a placement.
  Placement(Lane lane = Lane::Stranger, std::string account = "") : lane(lane), account(std::move(account)) {}

  Lane lane;
  std::string account;
};

// A fixed-size pool of workers, with a queue for each lane. Some workers are kept for the lighter lanes, so that a
// quick request never waits behind a hash, and an owner's device behind strangers' hashes only: one takes only quick
// jobs, one an owner's first and then quick ones, and the others owners' and strangers' in turn, then quick ones.
// An account has a few jobs at once in the owners' lane, at a rate that no real device reaches: past either bound its
// jobs wait among the strangers'. So neither lane shuts the other out, and no account or sender takes more than its
// share through the owners' lane. In each lane a worker takes next the sender with the fewest jobs waiting or under
// way there, the one that has waited longest among equals, and each sender's jobs in order: a sender that floods them
// waits for its own, and another's job waits for little more than those under way. The server's own jobs go before
// every client's. A worker that has hashed nothing for a quarter of a second gives back the memory that its hashes
// kept.
class Workers {
 public:
  // That many workers for strangers, and the two kept for the lighter lanes.
  explicit Workers(unsigned count);
  ~Workers();
  Workers(const Workers&) = delete;

  // A job of the sender's in that lane; in the owners' lane without an account the sender counts as the account.
  void Post(const std::string& sender, const Placement& placement, std::function<void()> job);
  // The server's own, such as giving memory back, which the next worker to be free takes before any client's.
  void PostOwn(std::function<void()> job);

  // Does every job that has been posted, and then stops.
  void Finish();

 private:
  using Clock = std::chrono::steady_clock;
  struct Job {
    std::function<void()> run;
    // The account whose share of the owners' lane it holds, if any.
    std::string account;
  };
  struct Sender {
    std::deque<Job> waiting;
    int running = 0;
  };
  struct Queue {
    std::unordered_map<std::string, Sender> senders;
    // The senders that have jobs waiting, those that waited longest first.
    std::deque<std::string> turns;
  };
  // An account's share of the owners' lane.
  struct Share {
    // Its jobs waiting or under way there.
    int held = 0;
    // When its rate would allow the next one at once: it has used up its burst while this is a burst ahead of now.
    Clock::time_point due;
  };
  // The lanes that a worker takes, in the order in which it looks at them. A worker that takes its first two in turn
  // puts the other one first once it has taken a job of one.
  struct Takes {
    std::vector<Lane> lanes;
    bool inTurn = false;
  };

  void Work(Takes takes);
  Queue& Of(Lane lane) { return queues[static_cast<std::size_t>(lane)]; }
  // Whether the account may have one more job in the owners' lane now; if so, counts it. Under the lock.
  bool TakeShare(const std::string& account, Clock::time_point now);
  void ReturnShare(const std::string& account, Clock::time_point now);

  std::mutex mutex;
  std::condition_variable wake;
  std::array<Queue, 3> queues;
  std::deque<std::function<void()>> own;
  std::map<std::string, Share> shares;
  Clock::time_point nextSweep;
  bool finishing = false;
  std::vector<std::jthread> threads;
};

}  // namespace tez
