#include "server/Workers.h"

#include <algorithm>
#include <chrono>

#include "service/Crypto.h"

namespace tez {
namespace {

// A worker that has hashed nothing for so long keeps no memory for the next hash: a flood's workers hash without a
// pause, and the memory of a quiet server goes back to the system.
constexpr std::chrono::seconds kKeepHashMemory{1};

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
  std::unique_lock lock(mutex);
  bool keepsMemory = false;
  while (true) {
    const auto ready = [&] { return std::ranges::find_if(takes, [&](Lane lane) { return !Of(lane).turns.empty(); }); };
    if (keepsMemory) {
      if (!wake.wait_for(lock, kKeepHashMemory, [&] { return finishing || ready() != takes.end(); })) {
        Crypto::ReleaseHashMemory();
        keepsMemory = false;
        continue;
      }
    } else {
      wake.wait(lock, [&] { return finishing || ready() != takes.end(); });
    }
    const auto lane = ready();
    if (lane == takes.end()) break;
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
    keepsMemory = keepsMemory || *lane != Lane::Quick;
    if (const auto done = queue.senders.find(sender); --done->second.running == 0 && done->second.waiting.empty()) {
      queue.senders.erase(done);
    }
  }
  lock.unlock();
  Crypto::ReleaseHashMemory();
}

}  // namespace tez
