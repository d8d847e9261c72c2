#include "shell/TezRootController.h"

#include "data/training/TrainingDataManager.h"
#include "platform/scene/Templates.h"
#include "platform/ui/Application.h"
#include "shell/host/GameHost.h"
#include "shell/rating/RatingManager.h"

namespace tez {
namespace {

const Template kScene(
    "TezRoot", [](SceneObject& scene) { scene.Add<TezRootController>(); }, Template::Kind::Scene);

}  // namespace

void TezRootController::Awake() {
  // From now on it hears of every completed training day.
  RatingManager::Instance()->Initialize();
  host = &Object().Add<GameHost>(Widget(view, "hostRoot"));
  host->playingChanged.Connect(*this, [this](bool isPlaying) {
    mainRoot.SetVisible(!isPlaying);
    trainingRoot.SetVisible(!isPlaying);
  });
  host->trainingContinued.Connect(*this, [this] { Action_TrainingNext(); });
  Application::Instance().backPressed.Connect(*this, [this] { OnBackPressed(); });
}

void TezRootController::Action_TrainingNext() {
  if (TrainingDataManager::Instance()->model.state != TezTrainingState::Done) host->InstantiateCurrentTrainingGame();
}

void TezRootController::OnBackPressed() {
  CustomDebug::Log("Back Button Pressed");
  if (!host->HandleBackInGame()) host->HandleBackOnPanels();
}

}  // namespace tez
