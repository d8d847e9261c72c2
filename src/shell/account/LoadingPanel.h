#pragma once

#include "shell/panels/TezPanel.h"

namespace tez {

// The overlay that covers a scene while a request is in flight. While a login waits for the browser it also offers a
// way out, as do the back arrow and the back key.
class LoadingPanel final : public TezPanel {
 public:
  explicit LoadingPanel(const Widget& slot);

  // Abandons the login that waits for the browser, if one does; its failure then hides the overlay as any other would.
  void Cancel() const;
};

}  // namespace tez
