#pragma once

#include <vector>

#include "catalogue/TezGameType.h"
#include "platform/ui/Widgets.h"
#include "shell/panels/TezPanel.h"
#include "shell/statistics/TezGraphController.h"

namespace tez {

// The scores view: a graph for every live game. All scores are read when it is shown, so that scrolling only draws.
class TezGraphsController final : public TezPanel, public TezGraphLayout {
 public:
  // Null until the scene has shown the view.
  static TezGraphsController* Instance();

  explicit TezGraphsController(const Widget& slot) : TezPanel(slot, "ScoreGraphs") {}

  // Draws with the settings as they are now, and scrolls to the top.
  void Render();

  // How many of a game's newest scores its graph shows.
  int numberOfScores = 20;
  // A debug option: random scores in place of the player's.
  bool testing = false;

 private:
  struct TezGraphModel {
    TezGameType gameType;
    std::vector<int> scores = {};
    // Kept from one render to the next, so that changing a setting does not change the test scores.
    std::vector<int> scoreList = {};
  };

  void OnShow() override;
  const std::vector<int>& TestScores(TezGraphModel& model) const;
  Row RowOf(const TezGraphModel& model) const;

  ListWidget list{view, "graphs"};
  std::vector<TezGraphModel> graphModels;
};

}  // namespace tez
