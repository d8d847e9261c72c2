#include "server/Workers.h"

#include <algorithm>

namespace tez {

Workers::Workers(unsigned count) {
  for (unsigned i = 0; i < count; ++i) threads.emplace_back([this] { Work(); });
}

Workers::~Workers() { Finish(); }

void Workers::Post(const std::string& sender, Lane /*lane*/, std::function<void()> job) {
  {
    const std::scoped_lock lock(mutex);
    Sender& queue = senders[sender];
    if (queue.waiting.empty()) turns.push_back(sender);
    queue.waiting.push_back(std::move(job));
  }
  wake.notify_one();
}

void Workers::Finish() {
  {
    const std::scoped_lock lock(mutex);
    finishing = true;
  }
  wake.notify_all();
  threads.clear();
}

void Workers::Work() {
  std::unique_lock lock(mutex);
  while (true) {
    wake.wait(lock, [this] { return finishing || !turns.empty(); });
    if (turns.empty()) return;
    const auto next = std::ranges::min_element(turns, {}, [&](const std::string& sender) {
      const Sender& queue = senders.at(sender);
      return queue.waiting.size() + static_cast<std::size_t>(queue.running);
    });
    const std::string sender = std::move(*next);
    turns.erase(next);
    Sender& queue = senders.at(sender);
    const std::function<void()> job = std::move(queue.waiting.front());
    queue.waiting.pop_front();
    ++queue.running;
    if (!queue.waiting.empty()) turns.push_back(sender);
    lock.unlock();
    job();
    lock.lock();
    if (const auto done = senders.find(sender); --done->second.running == 0 && done->second.waiting.empty()) {
      senders.erase(done);
    }
  }
}

}  // namespace tez
