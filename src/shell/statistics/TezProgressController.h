#pragma once

#include "platform/ui/Widgets.h"
#include "shell/panels/LazyPanel.h"
#include "shell/statistics/TezGraphsController.h"

namespace tez {

// The statistics tab. It opens on the brain quotient and percentile, overall and by category, and switches to the score
// graphs.
class TezProgressController final : public TezPanel {
 public:
  explicit TezProgressController(const Widget& slot) : TezPanel(slot, "StatisticsTab") {}

 private:
  void Awake() override;
  void OnShow() override;
  void Action_SetIQScoresButton(bool isIQ);
  void UpdateContent();

  ScrollWidget bqpScrollRect{view, "quotients"};
  LazyPanel<TezGraphsController> graphs{*this, {view, "graphsSlot"}};
};

}  // namespace tez
