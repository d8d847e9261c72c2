#pragma once

#include <vector>

#include "data/cloud/RemoteConfigModel.h"
#include "platform/ui/Widgets.h"
#include "shell/panels/TezPanel.h"

namespace tez {

// Lists the articles of the remote configuration. They come from outside, so they are shown as plain text and link to
// the web only.
class TezNewsController final : public TezPanel {
 public:
  explicit TezNewsController(const Widget& slot) : TezPanel(slot, "NewsPanel") {}

 private:
  void Awake() override;
  void LoadNews();

  ListWidget articleRoot{view, "articles"};
  // As shown, in the player's language.
  std::vector<RemoteConfigNewsText> articles;
};

}  // namespace tez
