/*
 * Runs jobs on a thread per worker and brings their results back through the engine. Enqueue
 * counts and queues a job, then Serve runs it and posts its completion. The shared BackgroundWork
 * counts it down twice: when it has run and when its result is handled.
 */
#include "platform/scene/Worker.h"

#include <utility>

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
  // After a stop request this still returns true while tasks are left, so the queue is emptied
  // before the thread ends.
  while (wake.wait(lock, stop, [this] { return !tasks.empty(); })) {
    Task task = std::move(tasks.front());
    tasks.pop_front();
    lock.unlock();
    // The task goes first, so that what it shares with its completion is released on the main thread.
    Completion completion = std::exchange(task, nullptr)(stop);
    engine.Post([&all = all, self, completion = std::move(completion)] {
      --all.unhandled;
      if (self) completion();
    });
    // Comes after the Post, so that whoever WaitForResults releases finds the result already
    // posted.
    all.AddRunning(-1);
    lock.lock();
  }
}

}  // namespace tez
