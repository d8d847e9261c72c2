#pragma once

#include "platform/ui/Widgets.h"
#include "shell/panels/TezPanel.h"

namespace tez {

// What a player sees first: the greeting, the streak with this week's days, and today's six games.
class MainTab final : public TezPanel {
 public:
  explicit MainTab(const Widget& slot) : TezPanel(slot, "MainTab") {}

  void UpdateUI();

 private:
  void UpdateWeek();
  void UpdateTraining();

  TextWidget helloText{view, "helloText"};
  TextWidget currentStreakText{view, "currentStreakText"};
  ListWidget trainDayStatus{view, "trainDayStatus"};
  ListWidget todaysGames{view, "todaysGames"};
  ButtonWidget startButton{view, "startButton"};
};

}  // namespace tez
