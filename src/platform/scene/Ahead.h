#pragma once

#include <functional>
#include <future>
#include <utility>

namespace tez {

// Work that the start-up begins at once on a thread of its own, so that its first use finds it done or waits only for
// the rest. Every Get answers with the work's result, or throws what the work threw. The work is waited for when the
// last copy goes, used or not.
template <typename Result = void>
class Ahead {
 public:
  // No work: Started() is false.
  Ahead() = default;
  explicit Ahead(std::function<Result()> work) : result(std::async(std::launch::async, std::move(work)).share()) {}

  // The same work, done on the thread that first asks for it, for when nothing began it ahead.
  static Ahead AtFirstUse(std::function<Result()> work) {
    return Ahead(std::async(std::launch::deferred, std::move(work)).share());
  }

  bool Started() const { return result.valid(); }
  // Until the work is done; at once when there is none. Throws nothing.
  void Wait() const {
    if (result.valid()) result.wait();
  }
  // Only when Started.
  decltype(auto) Get() const { return result.get(); }

 private:
  explicit Ahead(std::shared_future<Result> result) : result(std::move(result)) {}

  std::shared_future<Result> result;
};

}  // namespace tez
