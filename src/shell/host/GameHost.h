#pragma once

#include <vector>

#include "platform/scene/Signal.h"
#include "shell/host/CountdownPanel.h"
#include "shell/host/GameDisplay.h"
#include "shell/host/ResultsPanel.h"
#include "shell/host/StartPanel.h"
#include "shell/host/TezTutorialController.h"
#include "shell/panels/LazyPanel.h"

namespace tez {

// Takes the player through one game:
//
//   start panel -> tutorial, the first time -> countdown -> game <-> pause
//                                                            '-> results
//
// A single game begins with the event PLAY_GAME. The host knows nothing of the menu, which listens to its signals.
class GameHost final : public Component {
 public:
  explicit GameHost(const Widget& slot) : view(*this, "GameHost", slot) {}

  // Loads today's current game and shows its start panel.
  void InstantiateCurrentTrainingGame();
  // Leaves the start panel for the countdown.
  void StartGame();

  // The back key, in two steps, because some of the menu's panels rank between them. True when the key was used.
  bool HandleBackInGame();
  bool HandleBackOnPanels();

  // From the start of the countdown until the game is over. The menu must be hidden then: the world lies beneath it.
  Signal<bool> playingChanged;
  // A game has been counted, or today's was swapped.
  Signal<> progressChanged;
  // The two ways out of the results.
  Signal<> trainingContinued;
  Signal<> resultsClosed;

 private:
  void Awake() override;
  void OnApplicationPause(bool inBackground) override;
  void BindActions();
  void ListenToEvents();

  void Game_Instantiate(TezGameType gameType, bool isTraining);
  void Game_Destroy();
  void FollowTraining();
  void ShowTutorial();
  Routine HideCountdownPanel();
  void EnableTouch();
  void LeaveGame();

  void Action_StartGame();
  void Action_GameStart_Close();
  void Action_GamePause();
  void Action_GamePause_Continue();
  void Action_GamePause_Restart();
  void Action_GamePause_Quit();
  void Action_GameEndContinue();
  void Action_GameEndClose();
  void Callback_Game_End(const TezAnalyticsGameModel& game);
  void Callback_UI_CurrentGameChanged(bool isGameStart);

  SceneView view;
  LazyPanel<ResultsPanel> results{*this, {view, "resultsSlot"}};
  LazyPanel<StartPanel> start{*this, {view, "startSlot"}};
  LazyPanel<TezTutorialController> tutorial{*this, {view, "tutorialSlot"}};
  LazyPanel<GameDisplay> display{*this, {view, "displaySlot"}};
  LazyPanel<CountdownPanel> countdown{*this, {view, "countdownSlot"}};
  LazyPanel<TezPanel> pause{*this, {view, "pauseSlot"}, "PausePanel"};

  std::vector<TutorialPage> tutorialPages;
  RoutineHandle enablingTouch;
};

}  // namespace tez
