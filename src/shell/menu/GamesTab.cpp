/*
 * Lists the games in the order the profile gives, and passes a row's taps to the item at the same
 * index. RefreshGameList rebuilds gameItems, while UpdateUI just redraws from it; that is why a
 * game marked as favourite keeps its row until the next sorting.
 */
#include "shell/menu/GamesTab.h"

#include "data/models/TezUserInfo.h"

namespace tez {
namespace {

const char* LabelOf(TezGameSortingType sorting) {
  if (sorting == TezGameSortingType::Name) return "NAME";
  return sorting == TezGameSortingType::Difficulty ? "DIFFICULTY" : "DEFAULT";
}

}  // namespace

void GamesTab::Awake() {
  view.On("sort", [this] { ToggleGameListSorting(); });
  view.On("play", [this](int index) { gameItems.at(index).Play(); });
  view.On("toggleFavorite", [this](int index) {
    gameItems.at(index).ToggleFavorite();
    UpdateUI();
  });
  RefreshGameList();
}

void GamesTab::UpdateUI() {
  // The rows come from gameItems by index through the callback, so a change to the vector must be
  // followed by this call to keep the count right.
  list.SetRows(static_cast<int>(gameItems.size()), [this](int index) { return gameItems.at(index).ToRow(); });
}

void GamesTab::RefreshGameList() {
  const TezUserInfo& profile = TezUserInfo::Instance();
  gameItems.clear();
  for (const TezGameType gameType : profile.GetGameList()) gameItems.push_back({gameType});
  UpdateUI();

  sortingMethod.SetText(LabelOf(profile.model.gameSortingType));
  sortingArrow.SetVisible(profile.model.gameSortingType != TezGameSortingType::Default);
  sortingArrow.Set("rotation", profile.model.gameSortingOption == TezGameSortingOption::Desending ? 180 : 0);
}

void GamesTab::ToggleGameListSorting() {
  TezUserInfo::Instance().NextSorting();
  RefreshGameList();
  list.ScrollToTop();
}

}  // namespace tez
