#include "shell/account/LoadingPanel.h"

#include "platform/online/Facebook.h"
#include "platform/scene/Global.h"

namespace tez {

LoadingPanel::LoadingPanel(const Widget& slot) : TezPanel(slot, "LoadingPanel") {
  view.On("cancelLogin", [this] { Cancel(); });
}

void LoadingPanel::Cancel() const { Global<Facebook>().CancelLogin(); }

void LoadingPanel::Update() {
  if (const bool waits = IsVisible() && Global<Facebook>().IsLoggingIn(); waits != offersCancel) {
    offersCancel = waits;
    view.Set("offersCancel", waits);
  }
}

}  // namespace tez
