#pragma once

#include "shell/menu/GamesTab.h"
#include "shell/menu/MainTab.h"
#include "shell/panels/LazyPanel.h"
#include "shell/statistics/TezProgressController.h"

namespace tez {

enum class MenuTab { Main, Games, Statistics };

// The three tabs and the bar that switches between them. A tab is built on its first visit.
class MenuTabs final : public Component {
 public:
  explicit MenuTabs(const Widget& slot) : view(*this, "MenuTabs", slot) {}

  void Show(MenuTab tab);
  void UpdateUI();

 private:
  void Awake() override;

  SceneView view;
  LazyPanel<MainTab> main{*this, {view, "mainSlot"}};
  LazyPanel<GamesTab> games{*this, {view, "gamesSlot"}};
  LazyPanel<TezProgressController> statistics{*this, {view, "statisticsSlot"}};
};

}  // namespace tez
