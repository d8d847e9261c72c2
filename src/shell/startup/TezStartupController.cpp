#include "data/account/AuthManager.h"
#include "data/account/TezUser.h"
#include "data/analytics/AnalyticsManager.h"
#include "data/cloud/FirebaseManager.h"
#include "data/cloud/TezBCEntityUtility.h"
#include "data/training/TrainingDataManager.h"
#include "platform/online/Facebook.h"
#include "platform/scene/Templates.h"
#include "platform/ui/Application.h"
#include "shell/device/CameraAspectRatio.h"
#include "shell/device/ForceOrientation.h"
#include "shell/reminders/NotificationManager.h"

namespace tez {
namespace {

// The first scene. It brings up the services and routes by the stored sign-in, within its first frames.
class TezStartupController final : public Component {
  void Awake() override {
    Engine::Current().targetFrameRate = 60;
    FirebaseManager::Instance()->Initialize();
    AnalyticsManager::Instance()->Initialize();
    AuthManager::Instance()->Initialize();
    if (!Global<Facebook>().IsInitialized()) {
      CustomDebug::Log("FB: Initializing)");
      Global<Facebook>().Init(FBInitCallback);
    }
  }

  void Start() override {
    // Only debug builds have this template.
    Instantiate("DebugConsole", Engine::Current().Root());
    StartAuth();
  }

  // A known player goes to the menu at once, and the silent sign-in starts once it shows: it decides only whether the
  // player stays there or, refused, goes on to the onboarding. A new player's check answers at once.
  static void StartAuth() {
    AuthManager& auth = *AuthManager::Instance();
    if (TezUser::Instance().model.profileId.empty() || auth.IsAuthenticated()) {
      return auth.IsLoggedIn({[](const TezSuccessData&) { Engine::Current().LoadScene("TezRoot"); }, RouteFailure});
    }
    Engine::Current().LoadScene("TezRoot");
    // In the first frame after the new scene has started, which is after its first picture.
    Engine::Current().PostAfterStart([] {
      // A window closed before the answer waits for it, within the time that closing allows, and then gets the
      // reminders that going to the background brings a signed-in player; the answer's own sync is the last one.
      const auto synced = [hold = Application::Instance().HoldQuit()](const TezSuccessData& reply) {
        TezBCEntityUtility::Instance()->SyncResponse(reply);
        // The menu came up before the cloud's documents, which may hold another day's training.
        TrainingDataManager::Instance()->ResetTraining();
        if (Engine::Current().IsInBackground()) NotificationManager::Instance()->ScheduleReminders();
      };
      AuthManager& auth = *AuthManager::Instance();
      auth.IsLoggedIn({auth, {}, RouteFailure}, TezResponseAction(auth, synced, {}));
    });
  }

  // Offline, a known player plays on; so does one whom the service asks to wait, which is still signed in and signs in
  // again with the first sync after the wait. Only a refused sign-in sends the player to the onboarding.
  static void RouteFailure(const TezErrorData& error) {
    if (error.Type() == TezErrorType::NetworkTimedOut || error.Type() == TezErrorType::TooManyAttempts) return;
    Engine::Current().LoadScene("TezOnboarding");
  }

  static void FBInitCallback() {
    CustomDebug::Log("FB: After Init, Is {}", Global<Facebook>().IsInitialized() ? "Initialized" : "Not Initialized");
  }
};

const Template kScene(
    "TezStartup",
    [](SceneObject& scene) {
      scene.Add<ForceOrientation>();
      scene.Add<CameraAspectRatio>();
      scene.Add<TezStartupController>();
    },
    Template::Kind::Scene);

}  // namespace
}  // namespace tez
