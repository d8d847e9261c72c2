#pragma once

#include <vector>

#include "platform/ui/Widgets.h"
#include "shell/panels/TezCategoryIcon.h"
#include "shell/panels/TezPanel.h"

namespace tez {

// The six categories in a ring, those already played lit, around the game that comes next.
class TrainingTodayPanel final : public TezPanel {
 public:
  explicit TrainingTodayPanel(const Widget& slot);

  void UpdateUI();
  // The same, with the played categories lighting up one after another.
  void Action_UpdateTodaysTraining();

 private:
  TextWidget trainingGameName{view, "trainingGameName"};
  // By category.
  std::vector<TezCategoryIcon> trainingCategories;
};

}  // namespace tez
