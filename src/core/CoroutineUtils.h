#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Singleton.h"

namespace tez {

// The host of chained routines.
class TezFacade : public Singleton<TezFacade> {};

// For a delayed action see Component::Invoke, and for a plain wait, Seconds.
namespace CoroutineUtils {

// Runs the action as the routine starts, and logs how long it took.
Routine TimedAction(std::function<void()> action, std::string description);
// Runs the routines one after the other. The one that is running outlives whoever started the chain.
Routine Chain(std::vector<Routine> routines);

void StartTimer(std::string_view description, Stopwatch& stopwatch);
void StopTimer(std::string_view description, Stopwatch& stopwatch);

}  // namespace CoroutineUtils
}  // namespace tez
