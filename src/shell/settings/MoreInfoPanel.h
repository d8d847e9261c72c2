#pragma once

#include "shell/panels/TezPanel.h"

namespace tez {

// The version, the legal pages, and those ways to reach the makers whose address is configured.
class MoreInfoPanel final : public TezPanel {
 public:
  explicit MoreInfoPanel(const Widget& slot) : TezPanel(slot, "MoreInfoPanel") {}

 private:
  void Awake() override;
};

}  // namespace tez
