#pragma once

#include <functional>

#include "games/colourword/PreHelp.h"
#include "shell/panels/PagerPanel.h"

namespace tez {

// Pages through the help of the colour-word game, from the first page whenever it is shown.
class TezMainHelpController final : public PagerPanel {
 public:
  TezMainHelpController(const Widget& slot, std::function<void()> closed)
      : PagerPanel(slot, "ColourWordHelp"), closed(std::move(closed)) {}

 private:
  void OnShow() override { Begin(PreHelpPages()); }
  void Finish(Offer /*taken*/) override { closed(); }

  const std::function<void()> closed;
};

}  // namespace tez
