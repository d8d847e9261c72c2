#pragma once

#include <vector>

#include "framework/Tutorial.h"
#include "platform/ui/Widgets.h"
#include "shell/panels/TezPanel.h"

namespace tez {

// Pages through the loaded game's tutorial, and ends it with TUTORIAL_CLOSE or TUTORIAL_STARTGAME.
class TezTutorialController final : public TezPanel {
 public:
  explicit TezTutorialController(const Widget& slot) : TezPanel(slot, "TutorialPanel") {}

  // Begins at the first of the pages, of which there is at least one.
  void Action_Instantiate(std::vector<TutorialPage> tutorial);
  // Presses whichever of next, close and start the page offers.
  void PressOfferedButton();

 private:
  enum class Offer { Next, Close, Start };

  void Awake() override;
  Offer CurrentOffer() const;
  void ShowPage() const;

  PictureWidget picture{view, "picture"};
  TextWidget sentence{view, "sentence"};
  ButtonWidget nextButton{view, "tutorialNext"};
  ButtonWidget closeButton{view, "tutorialDone"};
  ButtonWidget startButton{view, "tutorialStart"};

  std::vector<TutorialPage> pages;
  // From 1.
  int currentScreen = 1;
};

}  // namespace tez
