/*
 * Switches tabs by hiding all three and then showing the chosen one. Hiding doesn't build a tab,
 * showing does.
 */
#include "shell/menu/MenuTabs.h"

#include "platform/scene/Engine.h"

namespace tez {

void MenuTabs::Awake() {
  view.On("showTab", [this](int tab) { Show(static_cast<MenuTab>(tab)); });
  // The other tabs import modules that the first picture does without.
  Engine::Current().PostAfterStart([] {
    SceneView::Prepare("GamesTab");
    SceneView::Prepare("StatisticsTab");
  });
}

void MenuTabs::Show(MenuTab tab) {
  view.Set("tab", static_cast<int>(tab));
  main.Hide();
  games.Hide();
  statistics.Hide();
  switch (tab) {
    case MenuTab::Main: main->Show(); break;
    case MenuTab::Games: games->Show(); break;
    case MenuTab::Statistics: statistics->Show(); break;
  }
}

void MenuTabs::UpdateUI() {
  main->UpdateUI();
  // A games tab that isn't built yet can be skipped, because its Awake reads the list and draws it
  // anyway.
  if (GamesTab* list = games.IfLoaded()) list->UpdateUI();
}

}  // namespace tez
