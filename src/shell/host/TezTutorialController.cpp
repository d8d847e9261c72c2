#include "shell/host/TezTutorialController.h"

#include "catalogue/TezEvent.h"
#include "data/database/DBScore.h"
#include "data/models/TezOnboardingController.h"
#include "framework/GameManager.h"

namespace tez {

void TezTutorialController::Awake() {
  view.On("proceed", [this] { PressOfferedButton(); });
  view.On("close", [] { SendEvent(TezEvent::TUTORIAL_CLOSE); });
}

void TezTutorialController::Action_Instantiate(std::vector<TutorialPage> tutorial) {
  pages = std::move(tutorial);
  currentScreen = 1;
  view.Set("pageCount", static_cast<int>(pages.size()));
  ShowPage();
}

void TezTutorialController::PressOfferedButton() {
  switch (CurrentOffer()) {
    case Offer::Next:
      ++currentScreen;
      ShowPage();
      break;
    case Offer::Close: SendEvent(TezEvent::TUTORIAL_CLOSE); break;
    case Offer::Start: SendEvent(TezEvent::TUTORIAL_STARTGAME); break;
  }
}

TezTutorialController::Offer TezTutorialController::CurrentOffer() const {
  if (currentScreen < std::ssize(pages)) return Offer::Next;
  const bool isVeteran = TezOnboardingController::Instance()->model.state == TezOnboardingState::Game3Complete;
  return isVeteran && DBScore::HasBeenPlayed(GameManager::Instance()->GameType()) ? Offer::Close : Offer::Start;
}

void TezTutorialController::ShowPage() const {
  const TutorialPage& page = pages.at(currentScreen - 1);
  picture.Draw(page.picture, TutorialPage::bounds);
  sentence.SetText(page.sentence);
  view.Set("page", currentScreen);

  const Offer offer = CurrentOffer();
  nextButton.SetVisible(offer == Offer::Next);
  closeButton.SetVisible(offer == Offer::Close);
  startButton.SetVisible(offer == Offer::Start);
}

}  // namespace tez
