/*
 * Times actions and runs routines in sequence, looking once a frame whether the current one has
 * ended.
 */
#include "core/CoroutineUtils.h"

namespace tez::CoroutineUtils {

// The parameters are taken by value because the coroutine may still need them after its caller has
// returned.
Routine TimedAction(std::function<void()> action, std::string description) {
  Stopwatch stopwatch;
  StartTimer(description, stopwatch);
  action();
  StopTimer(description, stopwatch);
  co_await NextFrame();
}

Routine Chain(std::vector<Routine> routines) {
  for (Routine& routine : routines) {
    // Started on the facade, not awaited here, so stopping the chain leaves it running.
    const RoutineHandle running = TezFacade::Instance()->StartRoutine(std::move(routine));
    while (running.IsRunning()) co_await NextFrame();
  }
}

void StartTimer(std::string_view description, Stopwatch& stopwatch) {
  stopwatch.Restart();
  CustomDebug::Log("{} Timer started", description);
}

void StopTimer(std::string_view description, Stopwatch& stopwatch) {
  if (!stopwatch.IsRunning()) return;
  stopwatch.Stop();
  CustomDebug::Log("{} Time elapsed:{}", description, stopwatch.Seconds());
}

}  // namespace tez::CoroutineUtils
