#pragma once

#include "platform/ui/Widgets.h"
#include "shell/panels/TezPanel.h"

namespace tez {

// Explains the colour-blind display with a key: each colour above the piece that stands for it, and its letter beside
// its name.
class ColorblindPanel final : public TezPanel {
 public:
  explicit ColorblindPanel(const Widget& slot) : TezPanel(slot, "ColorblindPanel") {}

  // Call it once the display is on.
  void Explain();

 private:
  ListWidget colors{view, "colors"};
};

}  // namespace tez
