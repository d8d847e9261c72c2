/*
 * Connects the buttons, the game host and the back button to three panels: today's training, the
 * explore panel and the celebration. Action_TrainingNext is the step that moves the day on: it
 * starts a game until the state is Done, and then celebrates. Leaving the celebration goes through
 * Popup_TrainingFinished, whose alert closes the panels and emits dayClosed.
 */
#include "shell/training/TrainingScreens.h"

#include "data/models/TezGame.h"
#include "data/training/TrainingDataManager.h"
#include "platform/device/Localisation.h"
#include "platform/ui/Alert.h"
#include "platform/ui/SceneView.h"
#include "shell/TezRootBackButtonController.h"
#include "shell/host/GameHost.h"
#include "shell/reminders/NotificationManager.h"

namespace tez {

void TrainingScreens::Awake() {
  view.On("trainingNext", [this] { Action_TrainingNext(); });
  view.On("changeTodaysGame", [] { TrainingDataManager::Instance()->ChangeCurrentGame(false); });
  view.On("closeToday", [this] { today.Hide(); });
  view.On("finishDay", [this] { Popup_TrainingFinished(); });
  view.On("showExplore", [this] { explore->Show(); });
  view.On("closeExplore", [this] { explore.Hide(); });

  host.trainingContinued.Connect(*this, [this] { Action_TrainingNext(); });
  // Closing a game's results replays the icons on the panel below, which then include the game
  // just played.
  host.resultsClosed.Connect(*this, [this] {
    if (today.IsVisible()) today->Action_UpdateTodaysTraining();
  });

  back.Watch(BackRank::Explore, explore);
  back.Watch(BackRank::TrainingToday, today);
  // The popup leaves the celebration open until its alert is dismissed, so the second check still
  // finds it visible and reports that there was something to leave.
  back.Watch(BackRank::Done, [this] {
    if (done.IsVisible()) Popup_TrainingFinished();
    return done.IsVisible();
  });
}

void TrainingScreens::ShowToday() {
  // The panel gets its content before it appears.
  today->Action_UpdateTodaysTraining();
  today->Show();
}

void TrainingScreens::UpdateUI() {
  if (today.IsVisible()) today->UpdateUI();
  // A celebration that was left open overnight must not hide the new day.
  if (TrainingDataManager::Instance()->model.state != TezTrainingState::Done) done.Hide();
}

void TrainingScreens::Action_TrainingNext() {
  TrainingDataManager& training = *TrainingDataManager::Instance();
  if (training.model.state != TezTrainingState::Done) {
    host.InstantiateCurrentTrainingGame();
    return;
  }
  done->Celebrate();
  if (!TezGame::Instance().model.didShowLocalRemindersPopup) NotificationManager::Instance()->ReminderPopup();
  // This comes last because Celebrate reads today's games from the same model that the next state
  // is calculated on.
  training.CalculateNextState();
}

void TrainingScreens::Popup_TrainingFinished() {
  // Runs when the alert is dismissed, not when it is opened, so the panels stay behind the
  // question.
  const auto leave = [this] {
    today.Hide();
    explore.Hide();
    done.Hide();
    // The day's games are over, and their pictures will not be drawn again soon.
    SceneView::ForgetPictures();
    // The signal comes after the hiding, so its listeners find the three panels closed.
    dayClosed.Emit();
  };
  Alerts::Instance().Show(*this, {.title = Localisation::Text("ppopup/trainingcompletetitle"),
                                  .message = Localisation::Text("popup/trainingcompletedesc"),
                                  .positive = {Localisation::Text("training/pause/continue")},
                                  .dismissed = leave});
}

}  // namespace tez
