#pragma once

#include "shell/panels/PagerPanel.h"

namespace tez {

// Pages through the loaded game's tutorial, and ends it with TUTORIAL_CLOSE or TUTORIAL_STARTGAME.
class TezTutorialController final : public PagerPanel {
 public:
  explicit TezTutorialController(const Widget& slot) : PagerPanel(slot, "TutorialPanel") {}

  void Action_Instantiate(std::vector<TutorialPage> tutorial) { Begin(std::move(tutorial)); }

 private:
  Offer LastOffer() const override;
  void Finish(Offer taken) override;
};

}  // namespace tez
