/*
 * Decides what the tutorial's last page offers, and turns the player's choice into an event.
 */
#include "shell/host/TezTutorialController.h"

#include "catalogue/TezEvent.h"
#include "data/database/DBScore.h"
#include "data/models/TezOnboardingController.h"
#include "framework/GameManager.h"

namespace tez {

PagerPanel::Offer TezTutorialController::LastOffer() const {
  const bool isVeteran = TezOnboardingController::Instance()->model.state == TezOnboardingState::Game3Complete;
  // Close needs both: onboarding at Game3Complete and an earlier play of the loaded game. If
  // either is missing, the page offers Start.
  return isVeteran && DBScore::HasBeenPlayed(GameManager::Instance()->GameType()) ? Offer::Close : Offer::Start;
}

void TezTutorialController::Finish(Offer taken) {
  SendEvent(taken == Offer::Start ? TezEvent::TUTORIAL_STARTGAME : TezEvent::TUTORIAL_CLOSE);
}

}  // namespace tez
