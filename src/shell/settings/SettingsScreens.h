#pragma once

#include "shell/panels/LazyPanel.h"
#include "shell/settings/ColorblindPanel.h"
#include "shell/settings/SettingsPanel.h"

namespace tez {

class AccountScreens;
class TezRootBackButtonController;

// The settings: stores what their toggles say, and explains the two modes when they are switched on.
class SettingsScreens final : public Component {
 public:
  SettingsScreens(const Widget& slot, AccountScreens& account, TezRootBackButtonController& back)
      : view(*this, "SettingsScreens", slot), account(account), back(back) {}

  void Show();
  // Also sets the volume, whether or not the panel has been opened.
  void UpdateUI();

  // Pieces look different from now on.
  Signal<> displayChanged;

 private:
  void Awake() override;
  void Store(bool& setting, bool on);
  void Action_ToggleColorblind(bool on);
  void Action_ToggleEducator(bool on);

  SceneView view;
  AccountScreens& account;
  TezRootBackButtonController& back;
  LazyPanel<SettingsPanel> settings{*this, {view, "settingsSlot"}};
  LazyPanel<TezPanel> educator{*this, {view, "educatorSlot"}, "EducatorPanel"};
  LazyPanel<ColorblindPanel> colorblind{*this, {view, "colorblindSlot"}};
};

}  // namespace tez
