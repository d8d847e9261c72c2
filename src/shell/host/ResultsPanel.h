#pragma once

#include "data/analytics/TezAnalyticsGameModel.h"
#include "platform/ui/Widgets.h"
#include "shell/panels/TezCategoryIcon.h"
#include "shell/panels/TezPanel.h"

namespace tez {

// The score of the game just played, the best score, the level, and how far today's training has come.
class ResultsPanel final : public TezPanel {
 public:
  explicit ResultsPanel(const Widget& slot) : TezPanel(slot, "ResultsPanel") {}

  // Call it before the training moves on.
  void Fill(const TezAnalyticsGameModel& game);

 private:
  void ShowHighScore(const TezAnalyticsGameModel& game);
  // When they differ, the old number gives way to the new one after a second.
  void ShowChange(const TextWidget& text, int from, int to);

  TextWidget name{view, "gameName"};
  TextWidget currentScore{view, "currentScore"};
  TextWidget highScore{view, "highScore"};
  TextWidget level{view, "level"};
  TezCategoryIcon categoryIcon{view, "categoryIcon"};
  ButtonWidget closeButton{view, "closeResults"};
};

}  // namespace tez
