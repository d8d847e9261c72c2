#include "platform/scene/Worker.h"

#include "platform/scene/Engine.h"

namespace tez {

bool BackgroundWork::WaitForResults(std::chrono::milliseconds limit) {
  std::unique_lock lock(mutex);
  return changed.wait_for(lock, limit, [this] { return running == 0; });
}

void BackgroundWork::AddRunning(int count) {
  const std::scoped_lock lock(mutex);
  running += count;
  changed.notify_all();
}

Worker::Worker() : engine(Engine::Current()), all(Global<BackgroundWork>()) {}

Worker::~Worker() { EndLifetime(); }

void Worker::Enqueue(Task task) {
  ++all.unhandled;
  all.AddRunning(1);
  {
    const std::scoped_lock lock(mutex);
    tasks.push_back(std::move(task));
  }
  wake.notify_one();
  if (!thread.joinable()) {
    thread = std::jthread([this, self = Weak(*this)](const std::stop_token& stop) { Serve(stop, self); });
  }
}

void Worker::Serve(const std::stop_token& stop, const Weak<Worker>& self) {
  std::unique_lock lock(mutex);
  while (wake.wait(lock, stop, [this] { return !tasks.empty(); })) {
    const Task task = std::move(tasks.front());
    tasks.pop_front();
    lock.unlock();
    engine.Post([&all = all, self, completion = task(stop)] {
      --all.unhandled;
      if (self) completion();
    });
    all.AddRunning(-1);
    lock.lock();
  }
}

}  // namespace tez
