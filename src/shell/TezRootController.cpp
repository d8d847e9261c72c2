#include "shell/TezRootController.h"

#include <utility>

#include "catalogue/TezEvent.h"
#include "data/analytics/AnalyticsManager.h"
#include "data/models/TezGame.h"
#include "data/training/TrainingDataManager.h"
#include "framework/GameManager.h"
#include "platform/scene/Templates.h"
#include "shell/TezRootBackButtonController.h"
#include "shell/colourword/ColourWordScreens.h"
#include "shell/device/PermissionManager.h"
#include "shell/host/GameHost.h"
#include "shell/menu/MenuTabs.h"
#include "shell/rating/RatingManager.h"
#include "shell/reminders/NotificationManager.h"
#include "shell/training/TrainingScreens.h"

namespace tez {
namespace {

const Template kScene(
    "TezRoot", [](SceneObject& scene) { scene.Add<TezRootController>(); }, Template::Kind::Scene);

// True only the first time that it is asked for that flag.
bool IsFirstTime(bool TezGameModel::*flag) {
  if (std::exchange(TezGame::Instance().model.*flag, true)) return false;
  TezGame::Instance().Save();
  return true;
}

}  // namespace

void TezRootController::Awake() {
  NotificationManager::Instance()->Initialize();
  // From now on it hears of every completed training day.
  RatingManager::Instance()->Initialize();
  Object().Add<PermissionManager>();

  back = &Object().Add<TezRootBackButtonController>();
  host = &Object().Add<GameHost>(Widget(view, "hostRoot"));
  tabs = &Object().Add<MenuTabs>(Widget(view, "tabsRoot"));
  training = &Object().Add<TrainingScreens>(trainingRoot, *host, *back);
  ConnectHost();
  ConnectColourWord();

  view.On("showTraining", [this] { training->ShowToday(); });
  training->dayClosed.Connect(*this, [this] { tabs->Show(MenuTab::Games); });

  view.On("showSettings", [] {});
  view.On("showHelp", [] {});

  view.On("closeWelcome", [this] { welcome.Hide(); });
  back->Watch(BackRank::Welcome, welcome);

  view.On("showNews", [this] { news->Show(); });
  back->Watch(BackRank::News, news);

  Listen(TezEvent::UI_UPDATED, [this] { UpdateUI(); });
}

void TezRootController::ConnectHost() {
  host->playingChanged.Connect(*this, [this](bool isPlaying) { ShowWorld(isPlaying); });
  host->progressChanged.Connect(*this, [this] { UpdateUI(); });
  back->Watch(BackRank::Game, [this] { return host->HandleBackInGame(); });
  back->Watch(BackRank::GamePanels, [this] { return host->HandleBackOnPanels(); });
}

void TezRootController::ConnectColourWord() {
  auto& colourWord = Object().Add<ColourWordScreens>(Widget(view, "colourWordRoot"), *back);
  colourWord.playingChanged.Connect(*this, [this](bool isPlaying) { ShowWorld(isPlaying); });
  view.On("playColourWord", [&colourWord] { colourWord.Action_PlayPrerelease(); });
}

void TezRootController::ShowWorld(bool shown) const {
  mainRoot.SetVisible(!shown);
  trainingRoot.SetVisible(!shown);
}

void TezRootController::Start() {
  if (IsFirstTime(&TezGameModel::didTrackLoadMainMenu)) AnalyticsManager::LogEvent("first_mainmenu");
  TrainingDataManager& data = *TrainingDataManager::Instance();
  data.MigrateToDBTraining();
  data.ResetTraining();
  ShowWelcomeOnce();
  data.CheckRecalculateLevels();
  tabs->Show(MenuTab::Main);
}

void TezRootController::ShowWelcomeOnce() {
  if (IsFirstTime(&TezGameModel::didShowWelcome)) Invoke(0.75, [this] { welcome->Show(); });
}

void TezRootController::OnApplicationPause(bool /*inBackground*/) {
  if (!GameManager::Instance()->IsGameActive()) UpdateUI();
}

void TezRootController::UpdateUI() {
  tabs->UpdateUI();
  training->UpdateUI();
}

void TezRootController::Action_TrainingNext() { training->Action_TrainingNext(); }

}  // namespace tez
