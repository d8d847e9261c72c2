#include "data/account/AuthManager.h"
#include "data/analytics/AnalyticsManager.h"
#include "data/cloud/FirebaseManager.h"
#include "platform/online/Facebook.h"
#include "platform/scene/Templates.h"
#include "platform/ui/PreloadScene.h"
#include "platform/ui/SceneView.h"
#include "shell/device/CameraAspectRatio.h"
#include "shell/device/ForceOrientation.h"

namespace tez {
namespace {

// The first scene. Behind a splash it brings up the services, and finds out whether a player is signed in.
class TezStartupController final : public Component {
  void Awake() override {
    Engine::Current().targetFrameRate = 60;
    for (const char* file : {"TezRoot", "MenuTabs", "MainTab"}) PreloadScene(file);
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

  void StartAuth() const {
    const auto signedIn = [](const TezSuccessData&) { Engine::Current().LoadScene("TezRoot"); };
    const auto failed = [](const TezErrorData& error) {
      const bool playsOffline = error.Type() == TezErrorType::NetworkTimedOut;
      Engine::Current().LoadScene(playsOffline ? "TezRoot" : "TezOnboarding");
    };
    AuthManager::Instance()->IsLoggedIn({*this, signedIn, failed});
  }

  static void FBInitCallback() {
    CustomDebug::Log("FB: After Init, Is {}", Global<Facebook>().IsInitialized() ? "Initialized" : "Not Initialized");
  }

  SceneView view{*this, "TezStartup"};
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
