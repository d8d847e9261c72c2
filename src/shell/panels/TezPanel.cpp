/*
 * Shows and hides a panel by keeping its flag and its view's visibility in step, and replays the
 * pop effects when the app returns to the foreground.
 */
#include "shell/panels/TezPanel.h"

#include "shell/panels/TezUIJuicePop.h"

namespace tez {

TezPanel::TezPanel(const Widget& slot, std::string_view file) : view(*this, file, slot) { Hide(); }

void TezPanel::InstantShow() {
  isVisible = true;
  view.SetVisible(true);
  OnShow();
}

void TezPanel::Show() {
  // Must come first, since the pops are looked up among visible elements only; whatever OnShow
  // reveals is thus included.
  InstantShow();
  TezUIJuicePop::Execute(view);
}

void TezPanel::Hide() {
  isVisible = false;
  view.SetVisible(false);
}

void TezPanel::OnApplicationPause(bool inBackground) {
  if (!inBackground) TezUIJuicePop::Execute(view);
}

}  // namespace tez
