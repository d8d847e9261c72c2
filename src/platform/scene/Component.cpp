/*
 * Ties a component's routines and its start to the enabled flag, which SetEnabled flips before the
 * callbacks, so OnEnable can start routines and OnDisable cannot.
 */
#include "platform/scene/Component.h"

#include "platform/scene/Engine.h"

namespace tez {
namespace {

// Taken by value, so that the action lives in the coroutine while it waits.
Routine CallAfter(double delay, std::function<void()> action) {
  co_await Seconds(delay);
  action();
}

}  // namespace

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!enabled) return {};
  hasRunRoutines = true;
  return Global<RoutineScheduler>().Start(*this, std::move(routine));
}

void Component::StopAllRoutines() {
  if (hasRunRoutines) Global<RoutineScheduler>().StopAll(*this);
}

RoutineHandle Component::Invoke(double delay, std::function<void()> action) {
  return StartRoutine(CallAfter(delay, std::move(action)));
}

// Call it once: a second entry would mean a second Update per frame.
void Component::WantUpdates() { Engine::Current().updating.emplace_back(*this); }

void Component::SetEnabled(bool value) {
  if (enabled == value) return;
  enabled = value;
  if (enabled) {
    if (!started) Engine::Current().starting.emplace_back(*this);
    OnEnable();
  } else {
    StopAllRoutines();
    OnDisable();
  }
}

}  // namespace tez
