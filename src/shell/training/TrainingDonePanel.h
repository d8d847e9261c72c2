#pragma once

#include "platform/ui/Widgets.h"
#include "shell/panels/TezPanel.h"

namespace tez {

// The end of a day's training: a burst of stars, the six scores and the streak.
class TrainingDonePanel final : public TezPanel {
 public:
  explicit TrainingDonePanel(const Widget& slot) : TezPanel(slot, "TrainingDonePanel") {}

  void Celebrate();

 private:
  Widget stars{view, "Stars"};
  ListWidget scores{view, "scores"};
  TextWidget totalScore{view, "totalScore"};
  TextWidget streak{view, "streak"};
};

}  // namespace tez
