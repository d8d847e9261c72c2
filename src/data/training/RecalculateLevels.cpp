/*
 * Asks the player before the levels are rebuilt from past scores; only the yes button leads to
 * RunReset.
 */
#include "data/training/RecalculateLevels.h"

#include "catalogue/TezEvent.h"
#include "data/training/TrainingDataManager.h"
#include "platform/ui/Alert.h"

namespace tez::RecalculateLevels {

void Recalculate() {
  Alerts::Instance().Show({
      .title = "Recalculate Levels?",
      .message = "Are you sure you want to recalculate all your game levels based on your past scores?",
      .positive = {"Yes", RunReset},
      .negative = Alert::Button{"No, Cancel"},
  });
}

void RunReset() {
  TrainingDataManager::Instance()->RecalculateDifficultyLevel();
  // Sent after the rebuild, so that whoever redraws on it finds the new levels.
  SendEvent(TezEvent::UI_UPDATED);
}

}  // namespace tez::RecalculateLevels
