#include "server/Workers.h"

#include <algorithm>
#include <optional>

#include "service/Crypto.h"

namespace tez {
namespace {

// A worker that has hashed nothing for so long keeps no memory for the next hash, whatever else it does: a flood's
// workers hash without a pause, and the memory of a server that hashes now and then goes back to the system.
constexpr std::chrono::milliseconds kKeepHashMemory{250};
// An account's jobs in the owners' lane at once: its devices seldom sign in together, and two keep no other owner
// or stranger waiting for long.
constexpr int kOwnerJobsAtOnce = 2;
// And their rate: ten at once, and one more every six seconds. A device signs in when the game starts and when its
// session ends, a few times a day.
constexpr int kOwnerBurst = 10;
constexpr std::chrono::seconds kOwnerEvery{6};
// How often the shares that are back to their whole burst are forgotten.
constexpr std::chrono::minutes kSweepEvery{1};

}  // namespace

Workers::Workers(unsigned count) {
  threads.emplace_back([this] { Work({{Lane::Quick}}); });
  threads.emplace_back([this] { Work({{Lane::Owner, Lane::Quick}}); });
  for (unsigned i = 0; i < count; ++i) {
    threads.emplace_back([this] { Work({{Lane::Owner, Lane::Stranger, Lane::Quick}, true}); });
  }
}

Workers::~Workers() { Finish(); }

void Workers::Post(const std::string& sender, const Placement& placement, std::function<void()> job) {
  {
    const std::scoped_lock lock(mutex);
    Lane lane = placement.lane;
    std::string account;
    if (lane == Lane::Owner) {
      account = placement.account.empty() ? sender : placement.account;
      if (!TakeShare(account, Clock::now())) {
        lane = Lane::Stranger;
        account.clear();
      }
    }
    Queue& queue = Of(lane);
    Sender& jobs = queue.senders[sender];
    if (jobs.waiting.empty()) queue.turns.push_back(sender);
    jobs.waiting.push_back({std::move(job), std::move(account)});
  }
  // Not every worker takes every lane.
  wake.notify_all();
}

void Workers::PostOwn(std::function<void()> job) {
  {
    const std::scoped_lock lock(mutex);
    own.push_back(std::move(job));
  }
  wake.notify_one();
}

bool Workers::TakeShare(const std::string& account, Clock::time_point now) {
  if (now >= nextSweep) {
    std::erase_if(shares, [&](const auto& share) { return share.second.held == 0 && share.second.due <= now; });
    nextSweep = now + kSweepEvery;
  }
  Share& share = shares[account];
  const Clock::time_point due = std::max(share.due, now);
  if (share.held >= kOwnerJobsAtOnce || due - now > (kOwnerBurst - 1) * kOwnerEvery) return false;
  ++share.held;
  share.due = due + kOwnerEvery;
  return true;
}

void Workers::ReturnShare(const std::string& account, Clock::time_point now) {
  const auto share = shares.find(account);
  if (--share->second.held == 0 && share->second.due <= now) shares.erase(share);
}

void Workers::Finish() {
  {
    const std::scoped_lock lock(mutex);
    finishing = true;
  }
  wake.notify_all();
  threads.clear();
}

void Workers::Work(Takes takes) {
  std::unique_lock lock(mutex);
  // Since when this worker has kept its hashing memory, or none.
  std::optional<Clock::time_point> hashedAt;
  const auto ready = [&] {
    return std::ranges::find_if(takes.lanes, [&](Lane lane) { return !Of(lane).turns.empty(); });
  };
  const auto waiting = [&] { return finishing || !own.empty() || ready() != takes.lanes.end(); };
  while (true) {
    // Jobs that hash nothing may keep a worker busy: the memory goes all the same. Not under the lock, which the loop
    // takes to post.
    if (hashedAt && Clock::now() >= *hashedAt + kKeepHashMemory) {
      lock.unlock();
      Crypto::ReleaseHashMemory();
      lock.lock();
      hashedAt.reset();
    }
    if (hashedAt) {
      wake.wait_until(lock, *hashedAt + kKeepHashMemory, waiting);
    } else {
      wake.wait(lock, waiting);
    }
    if (!own.empty()) {
      const std::function<void()> job = std::move(own.front());
      own.pop_front();
      lock.unlock();
      job();
      lock.lock();
      continue;
    }
    const auto lane = ready();
    if (lane == takes.lanes.end()) {
      if (finishing) break;
      continue;
    }
    Queue& queue = Of(*lane);
    // The other of the two that it takes in turn goes first next time.
    if (takes.inTurn && lane == takes.lanes.begin()) std::swap(takes.lanes[0], takes.lanes[1]);
    const auto next = std::ranges::min_element(queue.turns, {}, [&](const std::string& sender) {
      const Sender& jobs = queue.senders.at(sender);
      return jobs.waiting.size() + static_cast<std::size_t>(jobs.running);
    });
    const std::string sender = std::move(*next);
    queue.turns.erase(next);
    Sender& jobs = queue.senders.at(sender);
    const Job job = std::move(jobs.waiting.front());
    jobs.waiting.pop_front();
    ++jobs.running;
    if (!jobs.waiting.empty()) queue.turns.push_back(sender);
    lock.unlock();
    job.run();
    lock.lock();
    if (Crypto::HashedSinceAsked()) hashedAt = Clock::now();
    if (!job.account.empty()) ReturnShare(job.account, Clock::now());
    if (const auto done = queue.senders.find(sender); --done->second.running == 0 && done->second.waiting.empty()) {
      queue.senders.erase(done);
    }
  }
  lock.unlock();
  Crypto::ReleaseHashMemory();
}

}  // namespace tez
