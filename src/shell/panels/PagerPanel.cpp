/*
 * Steps through tutorial pages. Begin stores them and draws the first; each press then draws the
 * next one or hands the offer to the subclass's Finish. CurrentOffer decides both the press and
 * the visible button, so the two agree.
 */
#include "shell/panels/PagerPanel.h"

namespace tez {

PagerPanel::PagerPanel(const Widget& slot, std::string_view file) : TezPanel(slot, file) {
  view.On("proceed", [this] { PressOfferedButton(); });
  view.On("close", [this] { Finish(Offer::Close); });
}

void PagerPanel::Begin(std::vector<TutorialPage> newPages) {
  pages = std::move(newPages);
  view.Set("pageCount", static_cast<int>(pages.size()));
  ShowPage(1);
}

void PagerPanel::PressOfferedButton() {
  const Offer offer = CurrentOffer();
  offer == Offer::Next ? ShowPage(currentScreen + 1) : Finish(offer);
}

void PagerPanel::ShowPage(int number) {
  currentScreen = number;
  // Screens count from 1 but the vector from 0, so screen 1 draws pages[0]; at() throws when the
  // vector is empty.
  const TutorialPage& page = pages.at(number - 1);
  picture.Draw(page.picture, TutorialPage::bounds);
  sentence.SetText(page.sentence);
  view.Set("page", number);

  const Offer offer = CurrentOffer();
  nextButton.SetVisible(offer == Offer::Next);
  closeButton.SetVisible(offer == Offer::Close);
  startButton.SetVisible(offer == Offer::Start);
}

}  // namespace tez
