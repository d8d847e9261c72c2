/*
 * Runs coroutines across frames. Each started routine keeps a stack of the routines it awaits, and
 * resuming it runs the innermost until a timed wait suspends it or the stack is empty. The
 * scheduler resumes those that are due and drops finished ones in a separate pass, so indices hold
 * while routines run.
 */
#include "platform/scene/Routine.h"

#include "platform/scene/Component.h"
#include "platform/scene/Engine.h"
#include "platform/scene/EngineLog.h"

namespace tez {
namespace {

// Sums of frame times fall a hair short of the round figures that they stand for.
constexpr double kRoundingSlack = 1e-6;

void Report(const std::exception_ptr& failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const std::exception& exception) {
    EngineLog::Write(LogLevel::Exception, exception.what());
  }
}

}  // namespace

// Only pushes the callee: as nothing is marked as waiting, the loop in Resume runs it next.
void Routine::await_suspend(Handle caller) const { caller.promise().runner->Call(handle); }

void Routine::await_resume() const {
  // Throws the callee's failure inside its caller, so it climbs the stack until a routine catches
  // it or it reaches the root.
  if (handle.promise().failure) std::rethrow_exception(handle.promise().failure);
}

void Seconds::await_suspend(Routine::Handle caller) const {
  RunningRoutine& runner = *caller.promise().runner;
  runner.waiting = true;
  // Ten frames of 0.1 add up to slightly less than 1; the slack lets a wait of 1 second end on the
  // tenth.
  runner.wakeTime = Engine::Current().clock.GameTime() + duration - kRoundingSlack;
}

void Until::await_suspend(Routine::Handle caller) const {
  RunningRoutine& runner = *caller.promise().runner;
  runner.waiting = true;
  runner.wakeCondition = condition;
}

RunningRoutine::RunningRoutine(Component& owner, Routine routine) : owner(owner), root(std::move(routine)) {
  Call(root.handle);
}

void RunningRoutine::Call(Routine::Handle callee) {
  callee.promise().runner = this;
  calls.push_back(callee);
}

void RunningRoutine::Resume() {
  waiting = false;
  // ResumeIfDue prefers a condition to the time, so an old one would override a following wait for
  // Seconds.
  wakeCondition = nullptr;
  while (!waiting && !IsOver()) {
    const Routine::Handle innermost = calls.back();
    innermost.resume();
    // A routine that has just awaited another is not done and stays below it on the stack.
    if (innermost.done()) calls.pop_back();
  }
  if (const auto& failure = root.handle.promise().failure) Report(failure);
}

void RunningRoutine::ResumeIfDue() {
  if (IsOver()) return;
  if (wakeCondition ? wakeCondition() : Engine::Current().clock.GameTime() >= wakeTime) Resume();
}

bool RoutineHandle::IsRunning() const {
  const auto running = routine.lock();
  return running && !running->IsOver();
}

void RoutineHandle::Stop() const {
  if (const auto running = routine.lock()) running->Stop();
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
  const auto running = std::make_shared<RunningRoutine>(owner, std::move(routine));
  // Listed before its first run, so that StopAll finds it even from within that run.
  routines.push_back(running);
  running->Resume();
  return RoutineHandle(running);
}

void RoutineScheduler::StopAll(const Component& owner) {
  for (const auto& routine : routines) {
    if (routine->BelongsTo(owner)) routine->Stop();
  }
}

void RoutineScheduler::Step() {
  const Clock& clock = Engine::Current().clock;
  // Goes by index, since a routine may start others and grow the vector. The time scale is read
  // each round: a routine that pauses the game holds back those after it.
  for (std::size_t i = 0; i < dueCount && clock.timeScale > 0; ++i) routines[i]->ResumeIfDue();
}

void RoutineScheduler::DropFinished() {
  std::erase_if(routines, [](const auto& routine) { return routine->IsOver(); });
  dueCount = 0;
}

}  // namespace tez
