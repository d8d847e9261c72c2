#pragma once

#include <vector>

#include "platform/ui/Widgets.h"
#include "shell/menu/TezGameListItem.h"
#include "shell/panels/TezPanel.h"

namespace tez {

// Every game, to be played on its own. The order changes only with the sorting, so that no row moves under the finger.
class GamesTab final : public TezPanel {
 public:
  explicit GamesTab(const Widget& slot) : TezPanel(slot, "GamesTab") {}

  // The levels and the favourite markers.
  void UpdateUI();

 private:
  void Awake() override;
  void RefreshGameList();
  void ToggleGameListSorting();

  ListWidget list{view, "gamesList"};
  TextWidget sortingMethod{view, "sortingMethod"};
  Widget sortingArrow{view, "sortingArrow"};
  std::vector<TezGameListItem> gameItems;
};

}  // namespace tez
