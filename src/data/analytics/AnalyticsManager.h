#pragma once

#include <functional>
#include <string_view>

#include "core/Singleton.h"
#include "platform/online/AnalyticsLog.h"

namespace tez {

// Firebase's standard names.
namespace StandardAnalytics {

inline constexpr char kEventAppOpen[] = "app_open";
inline constexpr char kEventLevelStart[] = "level_start";
inline constexpr char kEventLevelEnd[] = "level_end";
inline constexpr char kEventLogin[] = "login";
inline constexpr char kEventSignUp[] = "sign_up";
inline constexpr char kEventTutorialBegin[] = "tutorial_begin";
inline constexpr char kEventTutorialComplete[] = "tutorial_complete";
inline constexpr char kParameterLevelName[] = "level_name";
inline constexpr char kParameterSignUpMethod[] = "sign_up_method";

}  // namespace StandardAnalytics

// Sends usage events to the sinks "platform", "facebook" and "firebase". A sink that is not ready misses the event.
class AnalyticsManager : public Singleton<AnalyticsManager> {
 public:
  static void LogEvent(std::string_view name, const AnalyticsParameters& parameters = {});

  void Initialize() override {}

  // Set by the owners of those services.
  std::function<bool()> isFacebookInitialized = [] { return false; };
  std::function<bool()> isFirebaseReady = [] { return false; };

 private:
  void OnApplicationPause(bool inBackground) override;
};

}  // namespace tez
