/*
 * Shows the overlay's way out only while a Facebook login waits, and cancels that login on
 * request.
 */
#include "shell/account/LoadingPanel.h"

#include "platform/online/Facebook.h"
#include "platform/scene/Global.h"

namespace tez {

LoadingPanel::LoadingPanel(const Widget& slot) : TezPanel(slot, "LoadingPanel") {
  view.On("cancelLogin", [this] { Cancel(); });
  Global<Facebook>().loggingInChanged.Connect(*this, [this](bool waits) { view.Set("offersCancel", waits); });
  // The signal tells only of changes, so a login already under way is read here.
  view.Set("offersCancel", Global<Facebook>().IsLoggingIn());
}

void LoadingPanel::Cancel() const { Global<Facebook>().CancelLogin(); }

}  // namespace tez
