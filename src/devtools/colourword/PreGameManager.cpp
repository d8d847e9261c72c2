/*
 * Runs one puzzle at a time on a board added to its own object. Starting deals and restarts the
 * stopwatch; the board's callback at the end stops it and adds the result to the saved totals.
 */
#include "devtools/colourword/PreGameManager.h"

#include "catalogue/TezEvent.h"
#include "core/CustomDebug.h"
#include "devtools/colourword/TezPrerelease.h"
#include "platform/scene/SceneObject.h"

namespace tez {

void PreGameManager::Awake() {
  board = &Object().Add<PreBoard>("correct", [this] { GameOver(); });
  board->logsTaps = false;
}

void PreGameManager::StartGame() {
  board->StartGame();
  stopwatch.Restart();
}

// A puzzle left early does not pass through GameOver, so it adds nothing to the totals.
void PreGameManager::StopGame() {
  board->isPlaying = false;
  board->isGameOver = false;
}

void PreGameManager::GameOver() {
  SendEvent(TezEvent::PRE_HIDE_CLOSEGAME_BUTTON);
  stopwatch.Stop();
  CustomDebug::Log("Game Over: {} seconds", SessionTimeSpent());

  TezPrereleaseModel& totals = TezPrerelease::Instance().model;
  if (board->IsPerfect()) ++totals.totalGamesPerfect;
  ++totals.totalGamesPlayed;
  totals.totalTimePlayed += static_cast<float>(SessionTimeSpent());
  totals.totalGuesses += board->NumGuesses();
  TezPrerelease::Instance().Save();
}

}  // namespace tez
