#pragma once

#include <vector>

#include "framework/Tutorial.h"
#include "platform/ui/Widgets.h"
#include "shell/panels/TezPanel.h"

namespace tez {

// Illustrated pages, one at a time, over a single button. Its file is TutorialPanel.qml or derives from it.
class PagerPanel : public TezPanel {
 public:
  // Presses whichever of next, close and start the page offers.
  void PressOfferedButton();

 protected:
  enum class Offer { Next, Close, Start };

  PagerPanel(const Widget& slot, std::string_view file);

  // Begins at the first of the pages, of which there is at least one.
  void Begin(std::vector<TutorialPage> newPages);
  virtual Offer LastOffer() const { return Offer::Start; }
  // The button in the header counts as Close on any page.
  virtual void Finish(Offer taken) = 0;

 private:
  Offer CurrentOffer() const { return currentScreen < std::ssize(pages) ? Offer::Next : LastOffer(); }
  void ShowPage(int number);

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
