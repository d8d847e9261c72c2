#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/scene/Lifetime.h"

namespace tez {

class Component;
class RunningRoutine;

// A timed routine: a coroutine that runs across frames. It does nothing until a component starts it or another routine
// awaits it. It can await Seconds, NextFrame, Until, a Tween or another Routine.
//
// Write routines as member functions with parameters by value: the captures of a lambda coroutine dangle.
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }

    RunningRoutine* runner = nullptr;
    std::exception_ptr failure;
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
  ~Routine() {
    if (handle) handle.destroy();
  }

  // An awaited routine starts at once, and its caller continues in the step in which it ends.
  bool await_ready() const { return false; }
  void await_suspend(Handle caller) const;
  void await_resume() const;

 private:
  friend class RunningRoutine;
  explicit Routine(Handle handle) : handle(handle) {}

  Handle handle;
};

// Ends on the first frame at which this much game time has passed, and no sooner than the next frame.
struct Seconds {
  explicit Seconds(double duration) : duration(duration) {}

  bool await_ready() const { return false; }
  void await_suspend(Routine::Handle caller) const;
  void await_resume() const {}

  double duration;
};

struct NextFrame : Seconds {
  NextFrame() : Seconds(0) {}
};

// Ends at once if the condition holds, else on the first frame at which it does.
struct Until {
  explicit Until(std::function<bool()> condition) : condition(std::move(condition)) {}

  bool await_ready() const { return condition(); }
  void await_suspend(Routine::Handle caller) const;
  void await_resume() const {}

  std::function<bool()> condition;
};

// A started routine with the routines it is awaiting.
class RunningRoutine {
 public:
  RunningRoutine(Component& owner, Routine routine);

  bool IsOver() const { return stopped || !owner || calls.empty(); }
  bool BelongsTo(const Component& component) const { return owner.Get() == &component; }
  // A routine that stops itself still runs to its next co_await.
  void Stop() { stopped = true; }
  void Resume();
  void ResumeIfDue();

 private:
  friend class Routine;
  friend struct Seconds;
  friend struct Until;

  void Call(Routine::Handle callee);

  Weak<Component> owner;
  Routine root;
  std::vector<Routine::Handle> calls;
  bool stopped = false;
  bool waiting = false;
  double wakeTime = 0;
  std::function<bool()> wakeCondition;
};

// Lets the starter of a routine stop it. Dropping the handle lets the routine run on.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RunningRoutine> routine) : routine(std::move(routine)) {}

  bool IsRunning() const;
  void Stop() const;

 private:
  std::weak_ptr<RunningRoutine> routine;
};

// Steps the started routines once per frame, in the order they were started.
class RoutineScheduler {
 public:
  RoutineHandle Start(Component& owner, Routine routine);
  void StopAll(const Component& owner);
  bool IsBusy() const { return !routines.empty(); }

  // Routines started after BeginFrame have had their step of the frame, and sit out Step.
  void BeginFrame() { dueCount = routines.size(); }
  void Step();
  void DropFinished();

 private:
  std::vector<std::shared_ptr<RunningRoutine>> routines;
  std::size_t dueCount = 0;
};

}  // namespace tez
