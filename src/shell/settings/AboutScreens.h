/*
 * Holds two panels in slots of one view; Show opens the first, from which the view's events lead
 * on.
 */
#pragma once

#include "shell/panels/LazyPanel.h"
#include "shell/settings/MoreInfoPanel.h"

namespace tez {

class TezRootBackButtonController;

// The more-information panel and the credits.
class AboutScreens final : public Component {
 public:
  AboutScreens(const Widget& slot, TezRootBackButtonController& back) : view(*this, "AboutScreens", slot), back(back) {}

  void Show() { moreInfo->Show(); }

 private:
  void Awake() override;

  SceneView view;
  // Only referred to, so the controller must outlive this component.
  TezRootBackButtonController& back;
  // The slots are looked up in `view`, which must stay declared above the panels to be constructed
  // first.
  LazyPanel<MoreInfoPanel> moreInfo{*this, {view, "moreInfoSlot"}};
  LazyPanel<TezPanel> credits{*this, {view, "creditSlot"}, "CreditPanel"};
};

}  // namespace tez
