#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <stop_token>
#include <thread>

#include "platform/scene/Lifetime.h"

namespace tez {

class Engine;

// The jobs of all workers, as Global<BackgroundWork>(), for a stepped clock to wait for.
class BackgroundWork {
 public:
  // Every job has run and its result has been handled. Main thread only.
  bool IsIdle() const { return unhandled == 0; }
  // Blocks until every job has run, so that the next frame handles the results. False when the time ran out.
  bool WaitForResults(std::chrono::milliseconds limit);

 private:
  friend class Worker;

  void AddRunning(int count);

  int unhandled = 0;
  std::mutex mutex;
  std::condition_variable changed;
  int running = 0;
};

// A thread for what must not block a frame. It starts with its first job and runs them in order. When the worker is
// destroyed the remaining jobs still run, told to stop, and their results are dropped: so declare it after whatever
// its jobs use.
class Worker : public Lifetime {
 public:
  Worker();
  ~Worker();

  // Calls job(std::stop_token) on the thread, then handle(what it returned) in a later frame. Jobs do not throw.
  template <class Job, class Handler>
  void Run(Job job, Handler handle) {
    Enqueue([job = std::move(job), handle = std::move(handle)](std::stop_token stop) -> Completion {
      return [result = job(stop), handle] { handle(result); };
    });
  }

 private:
  using Completion = std::function<void()>;
  using Task = std::function<Completion(std::stop_token)>;

  void Enqueue(Task task);
  void Serve(const std::stop_token& stop, const Weak<Worker>& self);

  Engine& engine;
  BackgroundWork& all;
  std::mutex mutex;
  std::condition_variable_any wake;
  std::deque<Task> tasks;
  std::jthread thread;
};

}  // namespace tez
