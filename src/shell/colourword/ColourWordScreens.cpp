/*
 * Sends the menu's play request to the help or to the game, and gives the back key a handler for
 * each of the two.
 */
#include "shell/colourword/ColourWordScreens.h"

#include <utility>

#include "data/models/TezGame.h"
#include "shell/TezRootBackButtonController.h"

namespace tez {

void ColourWordScreens::Awake() {
  view.On("showColourWordHelp", [this] { help->Show(); });
  back.Watch(BackRank::PreHelp, [this] {
    if (!help.IsVisible()) return false;
    help->PressOfferedButton();
    return true;
  });
  back.Watch(BackRank::PreGame, [this] {
    if (!game.IsVisible()) return false;
    game->Action_ClosePrerelease();
    return true;
  });
}

void ColourWordScreens::Action_PlayPrerelease() {
  // The flag is set while it is read, so when the closing help calls this again, the game opens.
  if (!std::exchange(TezGame::Instance().model.didShowPrereleaseHelp, true)) {
    TezGame::Instance().Save();
    help->Show();
    return;
  }
  help.Hide();
  game->Show();
}

}  // namespace tez
