/*
 * Builds the main scene and wires its parts together. Awake creates the components, hands the
 * back-key controller to those that need it, and ties view events and signals to their methods.
 * Start relies on that: it does the first-time steps, prepares the training data and then opens
 * the main tab. Later changes reach the menu through UpdateUI, whether they come from the host,
 * the settings, an event or a pause.
 */
#include "shell/TezRootController.h"

#include <utility>

#include "catalogue/TezEvent.h"
#include "data/analytics/AnalyticsManager.h"
#include "data/models/TezGame.h"
#include "data/training/TrainingDataManager.h"
#include "framework/GameManager.h"
#include "platform/scene/Templates.h"
#include "shell/TezRootBackButtonController.h"
#include "shell/account/AccountScreens.h"
#include "shell/colourword/ColourWordScreens.h"
#include "shell/device/PermissionManager.h"
#include "shell/host/GameHost.h"
#include "shell/menu/MenuTabs.h"
#include "shell/rating/RatingManager.h"
#include "shell/reminders/NotificationManager.h"
#include "shell/settings/AboutScreens.h"
#include "shell/settings/HelpPages.h"
#include "shell/settings/SettingsScreens.h"
#include "shell/training/TrainingScreens.h"

namespace tez {
namespace {

const Template kScene(
    "TezRoot", [](SceneObject& scene) { scene.Add<TezRootController>(); }, Template::Kind::Scene);

// True only the first time that it is asked for that flag.
bool IsFirstTime(bool TezGameModel::*flag) {
  // The exchange sets the flag and yields its old value, so a flag that was already set returns
  // here without another save.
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

  // These two come first: TrainingScreens takes references to both, and the Connect methods and
  // AddSettings dereference them.
  back = &Object().Add<TezRootBackButtonController>();
  host = &Object().Add<GameHost>(Widget(view, "hostRoot"));
  tabs = &Object().Add<MenuTabs>(Widget(view, "tabsRoot"));
  training = &Object().Add<TrainingScreens>(trainingRoot, *host, *back);
  ConnectHost();
  ConnectColourWord();
  AddSettings();

  view.On("showTraining", [this] { training->ShowToday(); });
  training->dayClosed.Connect(*this, [this] { tabs->Show(MenuTab::Games); });

  view.On("closeWelcome", [this] { welcome.Hide(); });
  // With a LazyPanel, the press hides the panel but counts as used only if the panel was visible;
  // otherwise it goes on to the next rank.
  back->Watch(BackRank::Welcome, welcome);

  view.On("showNews", [this] { news->Show(); });
  back->Watch(BackRank::News, news);

  // By now tabs, training and settings are all set, and UpdateUI dereferences each of them without
  // a check.
  Listen(TezEvent::UI_UPDATED, [this] { UpdateUI(); });
  // Only debug builds have this template.
  Instantiate("Diagnostics", Object());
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
  // The captured reference is bound to the component itself, not to the local name, so it stays
  // good after this method returns.
  view.On("playColourWord", [&colourWord] { colourWord.Action_PlayPrerelease(); });
}

void TezRootController::ShowWorld(bool shown) const {
  // Both the game host and the colour-word screens end up here. Each call simply sets the state,
  // with no count of who asked, so one false brings both roots back.
  mainRoot.SetVisible(!shown);
  trainingRoot.SetVisible(!shown);
}

void TezRootController::AddSettings() {
  // Created before the settings, which take a reference to it.
  auto* account = &Object().Add<AccountScreens>(Widget(view, "accountRoot"));
  back->Watch(BackRank::Account, [account] { return account->HandleBack(); });

  settings = &Object().Add<SettingsScreens>(Widget(view, "settingsRoot"), *account, *back);
  settings->displayChanged.Connect(*this, [this] { UpdateUI(); });
  view.On("showSettings", [this] { settings->Show(); });

  auto* about = &Object().Add<AboutScreens>(Widget(view, "aboutRoot"), *back);
  view.On("showMoreInfo", [about] { about->Show(); });

  auto* pages = &Object().Add<HelpPages>(Widget(view, "helpSlot"), *back);
  view.On("showHelp", [pages] { pages->Action_ShowHelp(); });
  view.On("showPrivacyPolicy", [pages] { pages->Action_ShowPP(); });
  view.On("showTermsOfService", [pages] { pages->Action_ShowTOS(); });
}

void TezRootController::Start() {
  if (IsFirstTime(&TezGameModel::didTrackLoadMainMenu)) AnalyticsManager::LogEvent("first_mainmenu");
  TrainingDataManager& data = *TrainingDataManager::Instance();
  data.MigrateToDBTraining();
  data.ResetTraining();
  ShowWelcomeOnce();
  data.CheckRecalculateLevels();
  // The tab opens last, once the training steps above have run.
  tabs->Show(MenuTab::Main);
}

void TezRootController::ShowWelcomeOnce() {
  // The flag is stored at once, while the panel itself waits for the delay.
  if (IsFirstTime(&TezGameModel::didShowWelcome)) Invoke(0.75, [this] { welcome->Show(); });
}

void TezRootController::OnApplicationPause(bool /*inBackground*/) {
  // The argument is ignored, so the menu is refreshed both on leaving the application and on
  // returning, but left alone during a game.
  if (!GameManager::Instance()->IsGameActive()) UpdateUI();
}

void TezRootController::UpdateUI() {
  tabs->UpdateUI();
  training->UpdateUI();
  settings->UpdateUI();
}

void TezRootController::Action_TrainingNext() { training->Action_TrainingNext(); }

}  // namespace tez
