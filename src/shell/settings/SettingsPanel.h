/*
 * Declares a panel that only displays: its owner calls UpdateUI after a change and handles the
 * toggles itself.
 */
#pragma once

#include "platform/ui/Widgets.h"
#include "shell/panels/TezPanel.h"

namespace tez {

// Shows the account and the stored settings.
class SettingsPanel final : public TezPanel {
 public:
  explicit SettingsPanel(const Widget& slot) : TezPanel(slot, "SettingsPanel") {}

  // Call it before showing the panel too, since showing alone does not refresh the values.
  void UpdateUI();
  // Lets the owner pass the button on to the sign-out.
  const Widget& SignOutButton() const { return signOutButton; }

 private:
  void Awake() override;
  void UpdateAccount();

  // These widgets are found in the base class's view, which is constructed before them.
  TextWidget accountName{view, "accountName"};
  TextWidget accountDetail{view, "accountDetail"};
  ButtonWidget signOutButton{view, "settingsSignOutButton"};
  ToggleWidget soundToggle{view, "settingsSoundToggle"};
  ToggleWidget remindersToggle{view, "settingsRemindersToggle"};
  ToggleWidget colorblindToggle{view, "settingsColorblindToggle"};
  ToggleWidget educatorToggle{view, "settingsEducatorToggle"};
};

}  // namespace tez
