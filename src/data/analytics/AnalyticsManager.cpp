/*
 * Writes a usage event to the analytics log once for each sink that is ready; "platform" needs no
 * readiness, and is the only one to get the event while there is no manager instance.
 */
#include "data/analytics/AnalyticsManager.h"

namespace tez {
namespace {

// Firebase has no boolean parameters.
AnalyticsParameters WithBooleansAsText(AnalyticsParameters parameters) {
  for (auto& [key, value] : parameters) {
    // `flag` points into `value`, so the text has to be complete before the assignment replaces
    // the bool: true becomes "True".
    if (const bool* flag = std::get_if<bool>(&value)) value = std::string(*flag ? "True" : "False");
  }
  return parameters;
}

}  // namespace

void AnalyticsManager::LogEvent(std::string_view name, const AnalyticsParameters& parameters) {
  const AnalyticsManager* manager = Instance();
  AnalyticsLog::Append("platform", name, parameters);
  if (manager && manager->isFacebookInitialized()) AnalyticsLog::Append("facebook", name, parameters);
  if (manager && manager->isFirebaseReady()) {
    AnalyticsLog::Append("firebase", name, WithBooleansAsText(parameters));
    if (!parameters.empty()) CustomDebug::Log("LogFirebaseEvent: {}", name);
  }
  CustomDebug::Log("LogEvent: {}", name);
}

void AnalyticsManager::OnApplicationPause(bool inBackground) {
  if (!inBackground) LogEvent(StandardAnalytics::kEventAppOpen);
}

}  // namespace tez
