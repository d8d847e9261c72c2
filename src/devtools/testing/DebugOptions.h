#pragma once

#include "platform/ui/Widgets.h"
#include "shell/panels/TezPanel.h"

namespace tez {

// The options tab of the debug console. It keeps no value: each control reads and writes the component that it acts on.
// The graph options do nothing, and read as off and 0, while there are no graphs.
class DebugOptions final : public TezPanel {
 public:
  explicit DebugOptions(const Widget& slot) : TezPanel(slot, "DebugOptions") {}

 private:
  void Awake() override;
  void OnShow() override { Refresh(); }

  // Every control shows its current value after each change.
  void OnChange(std::string action, std::function<void(int)> change);
  void Refresh() const;

  ToggleWidget graphTesting{view, "graphTesting"};
  TextWidget numberOfScores{view, "numberOfScores"};
  TextWidget barWidthPercent{view, "barWidthPercent"};
  ToggleWidget skipQuestion{view, "SkipQuestion"};
  ToggleWidget useGameOneOnly{view, "useGameOneOnly"};
  ToggleWidget useFiveMinuteDays{view, "useFiveMinuteDays"};
  TextWidget userModel{view, "userModel"};
  TextWidget userInfoModel{view, "userInfoModel"};
  TextWidget trainingModel{view, "trainingModel"};
  TextWidget onboardingModel{view, "onboardingModel"};
};

}  // namespace tez
