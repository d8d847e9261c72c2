#pragma once

#include <functional>
#include <vector>

#include "games/colourword/PreHelp.h"
#include "platform/ui/Widgets.h"
#include "shell/panels/TezPanel.h"

namespace tez {

// Pages through the help of the colour-word game, from the first page whenever it is shown.
class TezMainHelpController final : public TezPanel {
 public:
  TezMainHelpController(const Widget& slot, std::function<void()> closed)
      : TezPanel(slot, "ColourWordHelp"), closed(std::move(closed)) {}

  // Next or, on the last page, close.
  void PressOfferedButton();

 private:
  void Awake() override;
  void OnShow() override { ShowPage(1); }
  void ShowPage(int number);
  bool IsOnLastPage() const { return currentScreen == std::ssize(pages); }

  PictureWidget picture{view, "picture"};
  TextWidget sentence{view, "sentence"};
  ButtonWidget nextButton{view, "tutorialNext"};
  ButtonWidget closeButton{view, "tutorialStart"};

  const std::function<void()> closed;
  const std::vector<TutorialPage> pages = PreHelpPages();
  // From 1.
  int currentScreen = 1;
};

}  // namespace tez
