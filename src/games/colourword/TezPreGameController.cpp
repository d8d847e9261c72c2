/*
 * Connects the board to the star's restart event, the reset button and the analytics. Awake must
 * come before the first StartGame, since it creates the board that StartGame deals on.
 */
#include "games/colourword/TezPreGameController.h"

#include "catalogue/TezEvent.h"
#include "data/analytics/AnalyticsManager.h"
#include "platform/device/Audio.h"

namespace tez {

void TezPreGameController::Awake() {
  board = &Object().Add<PreBoard>("precorrect", [this] { GameOver(); });
  Listen(TezEvent::PRE_RESTART_GAME, [this] {
    Audio::Instance().Play("click");
    StartGame();
  });
}

void TezPreGameController::StartGame() {
  board->StartGame();
  showResetButton(true);
}

void TezPreGameController::GameOver() const {
  showResetButton(false);
  AnalyticsManager::LogEvent("original_tez_complete");
}

}  // namespace tez
