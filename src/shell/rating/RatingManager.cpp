/*
 * Decides when to ask for a rating and leads the player through the dialogs. Counts of trained
 * days and played games are read from the stored game model and compared with fixed milestones.
 * The first dialog branches into a rating or a feedback dialog, or into plain thanks when the
 * address for that branch is missing. A stored flag ends the automatic questions for good.
 */
#include "shell/rating/RatingManager.h"

#include <algorithm>
#include <span>

#include "data/models/TezGame.h"
#include "data/training/TrainingDataManager.h"
#include "platform/device/Links.h"
#include "platform/device/Localisation.h"
#include "platform/device/SiteSettings.h"
#include "platform/ui/Alert.h"
#include "shell/rating/EmailSupport.h"

namespace tez {
namespace {

using Localisation::Text;

constexpr int kTrainingDays[] = {2, 4, 7};
constexpr int kSingleGames[] = {3, 8, 15, 30};

// The count must equal a threshold, not just pass it: with {2, 4, 7}, day 4 asks and day 5 does
// not. So the check has to run after each increase, or a milestone is missed.
bool IsDue(int count, std::span<const int> thresholds) {
  return !TezGame::Instance().model.didShowRatingPopup && std::ranges::find(thresholds, count) != thresholds.end();
}

// Sets the flag that IsDue tests and notes the app version with it; the save makes both outlast
// this run.
void NeverAskAgain() {
  TezGame& settings = TezGame::Instance();
  settings.model.ratingVersion = TezVersion::version;
  settings.model.didShowRatingPopup = true;
  settings.Save();
}

void OnlyThank(std::string_view messageTerm) {
  NeverAskAgain();
  Alerts::Instance().Show({.title = Text("popup/title/review2"),
                           .message = Text(messageTerm),
                           .positive = {Text("training/pause/continue")}});
}

}  // namespace

void RatingManager::Awake() {
  // The check reads the stored number of days, so that number has to be raised before this signal
  // is sent.
  TrainingDataManager::Instance()->dayCompleted.Connect(*this, [this] { CheckForTrainingRating(); });
}

void RatingManager::CheckForTrainingRating() {
  if (IsDue(TezGame::Instance().model.ratingDaysTrained, kTrainingDays)) ShowRatingDialog();
}

void RatingManager::CheckForGamesRating() {
  if (IsDue(TezGame::Instance().model.ratingGamesPlayed, kSingleGames)) ShowRatingDialog();
}

// Tests neither the flag nor the thresholds, so a direct call asks in any case. Nothing is
// recorded here; that is left to the dialogs that follow.
void RatingManager::ShowRatingDialog() {
  Alerts::Instance().Show(*this, {.message = Text("popup/message/review1"),
                                  .positive = {Text("popup/button/yes"), [this] { YesDialog(); }},
                                  .negative = Alert::Button{Text("popup/button/no"), [this] { NoDialog(); }}});
}

void RatingManager::YesDialog() {
  if (!HasRatingURL()) return OnlyThank("popup/message/reviewglad");
  // Only the positive button records the answer. After "no thanks" the flag stays unset, and the
  // question can return at the next threshold.
  const auto rate = [] {
    NeverAskAgain();
    OpenRatingURL();
  };
  Alerts::Instance().Show({.title = Text("popup/title/review2"),
                           .message = Text("popup/message/review2"),
                           .positive = {Text("popup/button/yessendnow"), rate},
                           .negative = Alert::Button{Text("popup/button/nothanks")}});
}

void RatingManager::NoDialog() {
  if (!EmailSupport::IsAvailable()) return OnlyThank("popup/message/reviewsorry");
  Alerts::Instance().Show({.title = Text("popup/title/review2"),
                           .message = Text("popup/message/review3"),
                           .positive = {Text("popup/button/sendfeedback"), EmailSupport::OpenFeedback},
                           .negative = Alert::Button{Text("popup/button/nothanks")},
                           .dismissed = NeverAskAgain});
}

bool RatingManager::HasRatingURL() { return Links::IsWebAddress(Global<SiteSettings>().marketPageUrl); }

void RatingManager::OpenRatingURL() { Links::Instance().OpenWeb(Global<SiteSettings>().marketPageUrl); }

}  // namespace tez
