#pragma once

#include <functional>
#include <map>

#include "platform/scene/Component.h"
#include "shell/panels/LazyPanel.h"

namespace tez {

// Who is offered the back key in the main scene, first to last.
enum class BackRank {
  // A game, its countdown or its tutorial.
  Game,
  PreHelp,
  PreGame,
  Explore,
  Done,
  // The start and results panels.
  GamePanels,
  TrainingToday,
  News,
  Help,
  Welcome,
  Credit,
  MoreInfo,
  // The sign-up and log-in forms.
  Account,
  Secret,
  UserSecret,
  Colorblind,
  Educator,
  Settings,
};

// Gives each press of the back key to the first screen that wants it. When none does, it offers to quit.
class TezRootBackButtonController final : public Component {
 public:
  // The handler returns whether it used the key. It must stay valid for as long as the scene.
  void Watch(BackRank rank, std::function<bool()> handler) { handlers[rank] = std::move(handler); }

  // For a panel that the key just hides.
  template <class Panel>
  void Watch(BackRank rank, LazyPanel<Panel>& panel) {
    Watch(rank, [&panel] {
      const bool wasVisible = panel.IsVisible();
      panel.Hide();
      return wasVisible;
    });
  }

 private:
  void Awake() override;
  void OnBackPressed() const;

  std::map<BackRank, std::function<bool()>> handlers;
};

}  // namespace tez
