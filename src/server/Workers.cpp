#include "server/Workers.h"

#include <algorithm>
#include <chrono>
#include <optional>

#include "service/Crypto.h"

namespace tez {
namespace {

// A worker that has hashed nothing for so long keeps no memory for the next hash, whatever else it does: a flood's
// workers hash without a pause, and the memory of a server that hashes now and then goes back to the system.
constexpr std::chrono::milliseconds kKeepHashMemory{250};

}  // namespace

Workers::Workers(unsigned count) {
  threads.emplace_back([this] { Work({Lane::Quick}); });
  threads.emplace_back([this] { Work({Lane::Owner, Lane::Quick}); });
  for (unsigned i = 0; i < count; ++i)
    threads.emplace_back([this] { Work({Lane::Owner, Lane::Stranger, Lane::Quick}); });
}

Workers::~Workers() { Finish(); }

void Workers::Post(const std::string& sender, Lane lane, std::function<void()> job) {
  {
    const std::scoped_lock lock(mutex);
    Queue& queue = Of(lane);
    Sender& jobs = queue.senders[sender];
    if (jobs.waiting.empty()) queue.turns.push_back(sender);
    jobs.waiting.push_back(std::move(job));
  }
  // Not every worker takes every lane.
  wake.notify_all();
}

void Workers::Finish() {
  {
    const std::scoped_lock lock(mutex);
    finishing = true;
  }
  wake.notify_all();
  threads.clear();
}

void Workers::Work(const Takes& takes) {
  using Clock = std::chrono::steady_clock;
  std::unique_lock lock(mutex);
  // Since when this worker has kept its hashing memory, or none.
  std::optional<Clock::time_point> hashedAt;
  const auto ready = [&] { return std::ranges::find_if(takes, [&](Lane lane) { return !Of(lane).turns.empty(); }); };
  const auto waiting = [&] { return finishing || ready() != takes.end(); };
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
    const auto lane = ready();
    if (lane == takes.end()) {
      if (finishing) break;
      continue;
    }
    Queue& queue = Of(*lane);
    const auto next = std::ranges::min_element(queue.turns, {}, [&](const std::string& sender) {
      const Sender& jobs = queue.senders.at(sender);
      return jobs.waiting.size() + static_cast<std::size_t>(jobs.running);
    });
    const std::string sender = std::move(*next);
    queue.turns.erase(next);
    Sender& jobs = queue.senders.at(sender);
    const std::function<void()> job = std::move(jobs.waiting.front());
    jobs.waiting.pop_front();
    ++jobs.running;
    if (!jobs.waiting.empty()) queue.turns.push_back(sender);
    lock.unlock();
    job();
    lock.lock();
    if (Crypto::HashedSinceAsked()) hashedAt = Clock::now();
    if (const auto done = queue.senders.find(sender); --done->second.running == 0 && done->second.waiting.empty()) {
      queue.senders.erase(done);
    }
  }
  lock.unlock();
  Crypto::ReleaseHashMemory();
}

}  // namespace tez
