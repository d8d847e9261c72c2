/*
 * Steps through the tutorial pages one at a time, offering a next button until the last page,
 * where a close button takes its place and runs the closed callback.
 */
#include "shell/colourword/TezMainHelpController.h"

namespace tez {

void TezMainHelpController::Awake() {
  view.On("proceed", [this] { PressOfferedButton(); });
  view.On("close", closed);
  view.Set("pageCount", static_cast<int>(pages.size()));
  Widget(view, "tutorialDone").SetVisible(false);
}

void TezMainHelpController::PressOfferedButton() {
  if (IsOnLastPage()) {
    closed();
  } else {
    ShowPage(currentScreen + 1);
  }
}

void TezMainHelpController::ShowPage(int number) {
  currentScreen = number;
  // Page numbers count from 1 and the list from 0, so page 1 reads index 0.
  const TutorialPage& page = pages.at(number - 1);
  picture.Draw(page.picture, TutorialPage::bounds);
  sentence.SetText(page.sentence);
  view.Set("page", number);
  nextButton.SetVisible(!IsOnLastPage());
  closeButton.SetVisible(IsOnLastPage());
}

}  // namespace tez
