#pragma once

#include "platform/scene/Signal.h"
#include "shell/panels/LazyPanel.h"
#include "shell/training/TrainingDonePanel.h"
#include "shell/training/TrainingTodayPanel.h"

namespace tez {

class GameHost;
class TezRootBackButtonController;

// Leads through today's training, from the first game to the stars. The games themselves are the host's.
class TrainingScreens final : public Component {
 public:
  TrainingScreens(const Widget& slot, GameHost& host, TezRootBackButtonController& back)
      : view(*this, "TrainingScreens", slot), host(host), back(back) {}

  void ShowToday();
  // Shows the start panel of today's next game or, when all are played, the celebration.
  void Action_TrainingNext();
  void UpdateUI();

  // The player has taken leave of a finished day.
  Signal<> dayClosed;

 private:
  void Awake() override;
  void Popup_TrainingFinished();

  SceneView view;
  GameHost& host;
  TezRootBackButtonController& back;
  LazyPanel<TrainingTodayPanel> today{*this, {view, "todaySlot"}};
  LazyPanel<TrainingDonePanel> done{*this, {view, "doneSlot"}};
  LazyPanel<TezPanel> explore{*this, {view, "exploreSlot"}, "ExplorePanel"};
};

}  // namespace tez
