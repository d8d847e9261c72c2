#pragma once

#include "platform/scene/Signal.h"
#include "shell/colourword/ColourWordPanel.h"
#include "shell/colourword/TezMainHelpController.h"
#include "shell/panels/LazyPanel.h"

namespace tez {

class TezRootBackButtonController;

// The colour-word game of the menu, and its help.
class ColourWordScreens final : public Component {
 public:
  ColourWordScreens(const Widget& slot, TezRootBackButtonController& back)
      : view(*this, "ColourWordScreens", slot), back(back) {}

  // The very first time it shows the help instead, which leads on to the game.
  void Action_PlayPrerelease();

  // The menu must be hidden while the game shows: the world lies beneath it.
  Signal<bool> playingChanged;

 private:
  void Awake() override;

  SceneView view;
  TezRootBackButtonController& back;
  LazyPanel<ColourWordPanel> game{*this, {view, "gameSlot"}, [this](bool covers) { playingChanged.Emit(covers); }};
  LazyPanel<TezMainHelpController> help{*this, {view, "helpSlot"}, [this] { Action_PlayPrerelease(); }};
};

}  // namespace tez
