#pragma once

#include "core/Singleton.h"

namespace tez {

// Asks, after some days or games, whether the player likes the app: a yes leads to the market page, a no to a feedback
// mail. Where that address is not configured, the player is only thanked.
class RatingManager final : public Singleton<RatingManager> {
 public:
  // Runs by itself whenever a training day is completed, once this manager exists.
  void CheckForTrainingRating();
  // Call it after counting a finished single game.
  void CheckForGamesRating();
  void ShowRatingDialog();

  static bool HasRatingURL();
  static void OpenRatingURL();

 private:
  void Awake() override;

  void YesDialog();
  void NoDialog();
};

}  // namespace tez
