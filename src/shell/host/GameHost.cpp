/*
 * Carries a game from its start panel through countdown, play and pause to the results, or back
 * out. Game_Instantiate loads it into the GameManager, whose state then decides what the back key
 * or a move to the background does. StartGame clears the other panels away and starts a routine
 * that waits out the countdown before it initiates the game. Touch is enabled shortly after play
 * begins or resumes, and disabled on pausing and leaving. Both ways out of a running game,
 * quitting and finishing, go through LeaveGame and end with Game_Destroy.
 */
#include "shell/host/GameHost.h"

#include "catalogue/TezEvent.h"
#include "catalogue/TezGameData.h"
#include "core/Counter.h"
#include "data/analytics/AnalyticsManager.h"
#include "data/database/DBScore.h"
#include "data/models/TezGame.h"
#include "data/models/TezUserInfo.h"
#include "data/training/TrainingDataManager.h"
#include "framework/GameManager.h"
#include "platform/device/Heap.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Touch.h"
#include "shell/rating/RatingManager.h"

namespace tez {
namespace {

GameManager& Game() { return *GameManager::Instance(); }

const TezTodaysGame* TodaysGame() { return TrainingDataManager::Instance()->model.TodaysGame(); }

TezGameType GameTypeOf(const TezTodaysGame& entry) {
  // FollowTraining compares through the same mapping that InstantiateCurrentTrainingGame loads by.
  // With the raw entry, a forced Game001 would look like a changed game and be loaded again.
  return TrainingDataManager::Instance()->useGameOneOnly ? TezGameType::Game001 : entry.gameType;
}

void CountFinishedGame(const TezAnalyticsGameModel& game) {
  if (game.isTraining) TrainingDataManager::Instance()->CalculateNextState();

  TezUserInfo::Instance().CountGame(game.isTraining);
  AnalyticsManager::LogEvent("game_complete",
                             {{"istraining", game.isTraining}, {"gametype", std::string(EnumName(game.gameType))}});
  // The rating prompt counts single games, so a training game stops here.
  if (game.isTraining) return;

  CountUp(TezGame::Instance().model.ratingGamesPlayed);
  TezGame::Instance().Save();
  RatingManager::Instance()->CheckForGamesRating();
}

}  // namespace

void GameHost::Awake() {
  BindActions();
  ListenToEvents();
}

void GameHost::BindActions() {
  view.On("startGame", [this] { Action_StartGame(); });
  view.On("showTutorial", [this] { ShowTutorial(); });
  view.On("closeStart", [this] { Action_GameStart_Close(); });
  view.On("pause", [this] { Action_GamePause(); });
  view.On("resume", [this] { Action_GamePause_Continue(); });
  view.On("restart", [this] { Action_GamePause_Restart(); });
  view.On("quit", [this] { Action_GamePause_Quit(); });
  view.On("continueTraining", [this] { Action_GameEndContinue(); });
  view.On("closeResults", [this] { Action_GameEndClose(); });
}

void GameHost::ListenToEvents() {
  Listen<TezGameType>(TezEvent::PLAY_GAME, [this](TezGameType gameType) {
    Game_Instantiate(gameType, false);
    start->Show();
  });
  Listen<bool>(TezEvent::UI_CURRENTGAMECHANGED,
               [this](bool isGameStart) { Callback_UI_CurrentGameChanged(isGameStart); });
  Listen(TezEvent::UI_UPDATED, [this] { FollowTraining(); });
  Listen(TezEvent::TUTORIAL_CLOSE, [this] { tutorial.Hide(); });
  Listen(TezEvent::TUTORIAL_STARTGAME, [this] { StartGame(); });
  Listen<TezAnalyticsGameModel>(TezEvent::GAME_END, [this](const auto& game) { Callback_Game_End(game); });
}

void GameHost::InstantiateCurrentTrainingGame() {
  const TezTodaysGame* today = TodaysGame();
  if (!today) return;
  Game_Instantiate(GameTypeOf(*today), true);
  start->Show();
}

// A new day, or a sync with another device, can move the training on while its start panel waits.
void GameHost::FollowTraining() {
  const TrainingDataManager& training = *TrainingDataManager::Instance();
  const TezTodaysGame* today = TodaysGame();
  if (!start.IsVisible() || !Game().IsTraining() || !today) return;
  const bool isDone = training.model.state == TezTrainingState::Done;
  // With the day not done, no reset and the same game loaded, there is nothing to follow.
  // Otherwise a finished day closes the start panel, and any other change loads the current entry
  // afresh.
  if (!isDone && !training.DidResetDuringGame() && Game().GameType() == GameTypeOf(*today)) return;
  tutorial.Hide();
  isDone ? Action_GameStart_Close() : InstantiateCurrentTrainingGame();
}

void GameHost::Game_Instantiate(TezGameType gameType, bool isTraining) {
  const bool isLoaded = Game().Load(gameType, isTraining) != nullptr;
  CustomDebug::Log("Trying to instantiate: {}", EnumName(gameType));
  // If the load returns null, the list is left empty, and the start panel is filled without a
  // tutorial.
  tutorialPages = isLoaded ? LoadTutorial(gameType) : std::vector<TutorialPage>();
  display->Prepare(gameType);
  const TezTodaysGame* today = isTraining ? TodaysGame() : nullptr;
  start->Fill(gameType, today ? std::optional(today->categoryType) : std::nullopt, tutorialPages);
}

void GameHost::Game_Destroy() {
  Game().Destroy();
  tutorialPages.clear();
  // In the next frame: the game's objects go at the end of this one.
  Engine::Current().Post(ReturnFreePages);
}

void GameHost::Action_StartGame() {
  // The tutorial comes up unasked just for a game not played before that has pages to show.
  // ShowTutorial remains open to the player through its own button.
  if (DBScore::HasBeenPlayed(Game().GameType()) || tutorialPages.empty()) {
    StartGame();
  } else {
    ShowTutorial();
  }
}

void GameHost::ShowTutorial() {
  tutorial->Action_Instantiate(tutorialPages);
  tutorial->Show();
}

void GameHost::Action_GameStart_Close() {
  start.Hide();
  Game_Destroy();
}

void GameHost::StartGame() {
  // Both the start panel and the tutorial lead here. A second call while the display is up would
  // start a second countdown, and without a loaded game there is nothing to start.
  if (!Game().GameSM() || display.IsVisible()) return;
  results.Hide();
  start.Hide();
  tutorial.Hide();
  display->InstantShow();
  countdown->Begin(TezGameDataConst::Get(Game().GameType()).name);
  playingChanged.Emit(true);
  StartRoutine(HideCountdownPanel());
}

Routine GameHost::HideCountdownPanel() {
  co_await Seconds(CountdownPanel::kSeconds);
  countdown.Hide();
  Game().Initiate();
  // If the app went to the background during the countdown, OnApplicationPause merely set this
  // flag. It is acted on after Initiate, so that the pause meets a game that has begun.
  if (Game().didBackground) {
    Action_GamePause();
  } else {
    EnableTouch();
  }
}

// A moment later, so that the press that led here is not taken for an answer.
void GameHost::EnableTouch() {
  // The handle is kept so that a pause or an exit within these 0.05 seconds can stop the timer.
  // Otherwise touch would come on again behind the pause panel.
  enablingTouch = Invoke(0.05, [] { Touch::Instance().enabled = true; });
}

void GameHost::OnApplicationPause(bool inBackground) {
  if (!inBackground || !(countdown.IsVisible() || Game().IsGameActive())) return;
  CustomDebug::Log("Sent to the background during a game");
  Game().didBackground = true;
  if (!countdown.IsVisible()) Action_GamePause();
}

void GameHost::Action_GamePause() {
  enablingTouch.Stop();
  Touch::Instance().enabled = false;
  Game().Pause();
  pause->InstantShow();
}

void GameHost::Action_GamePause_Continue() {
  pause.Hide();
  Game().Resume();
  EnableTouch();
}

void GameHost::Action_GamePause_Restart() {
  // Type and mode are copied before the restart, so the reload does not depend on what the manager
  // holds afterwards.
  const TezGameType gameType = Game().GameType();
  const bool isTraining = Game().IsTraining();
  Game().Restart();
  LeaveGame();
  Game_Instantiate(gameType, isTraining);
  start->InstantShow();
  // FollowTraining ignores changes while the start panel is hidden, so one that came during the
  // game is caught up with here. The panel has to be shown first, or the call would return at
  // once.
  FollowTraining();
}

void GameHost::Action_GamePause_Quit() {
  Game().Quit();
  LeaveGame();
  Game_Destroy();
}

void GameHost::LeaveGame() {
  enablingTouch.Stop();
  Touch::Instance().enabled = false;
  pause.Hide();
  display.Hide();
  playingChanged.Emit(false);
}

void GameHost::Callback_Game_End(const TezAnalyticsGameModel& game) {
  LeaveGame();
  // The panel reads the training state as it was during the game, so it must be filled before
  // CountFinishedGame calculates the next one.
  results->Fill(game);
  results->Show();
  CountFinishedGame(game);
  progressChanged.Emit();
  Game_Destroy();
}

void GameHost::Action_GameEndContinue() {
  results.Hide();
  trainingContinued.Emit();
}

void GameHost::Action_GameEndClose() {
  results.Hide();
  resultsClosed.Emit();
}

void GameHost::Callback_UI_CurrentGameChanged(bool isGameStart) {
  if (const TezTodaysGame* today = TodaysGame()) {
    CustomDebug::Log("New game = {}", EnumName(today->gameType));
    // The start panel is refilled but not shown here. When isGameStart is false nothing is loaded,
    // and the listeners are still told.
    if (isGameStart) Game_Instantiate(today->gameType, true);
  }
  progressChanged.Emit();
}

bool GameHost::HandleBackInGame() {
  if (Game().IsGamePaused()) {
    CustomDebug::Log("Game Resume");
    Action_GamePause_Continue();
  } else if (Game().IsGameActive()) {
    CustomDebug::Log("Game Pause");
    Action_GamePause();
  } else if (tutorial.IsVisible()) {
    tutorial->PressOfferedButton();
  } else {
    // During the countdown the key counts as used although nothing happens, so the caller does not
    // pass it on to something else.
    return countdown.IsVisible();
  }
  return true;
}

bool GameHost::HandleBackOnPanels() {
  if (start.IsVisible()) {
    Action_GameStart_Close();
  } else if (results.IsVisible()) {
    Action_GameEndClose();
  } else {
    return false;
  }
  return true;
}

}  // namespace tez
