/*
 * Copies the user's account and the stored settings into the widgets. Data flows one way: nothing
 * here reacts to a toggle or saves anything, so the panel shows a change only after UpdateUI runs
 * again.
 */
#include "shell/settings/SettingsPanel.h"

#include "data/account/TezUser.h"
#include "data/models/TezGame.h"
#include "platform/device/Localisation.h"
#include "shell/rating/EmailSupport.h"

namespace tez {
namespace {

// Sets the state and the caption together, so that the text describes the value that is stored.
void ShowSetting(const ToggleWidget& toggle, bool on, std::string_view onTerm, std::string_view offTerm) {
  toggle.SetOn(on);
  toggle.SetCaption(Localisation::Text(on ? onTerm : offTerm));
}

}  // namespace

void SettingsPanel::Awake() { Widget(view, "reportProblem").SetVisible(EmailSupport::IsAvailable()); }

void SettingsPanel::UpdateUI() {
  UpdateAccount();
  const TezGameModel& stored = TezGame::Instance().model;
  ShowSetting(soundToggle, stored.canPlaySounds, "settings/soundon", "settings/soundoff");
  ShowSetting(remindersToggle, stored.showLocalReminders, "settings/reminderson", "settings/remiindersoff");
  ShowSetting(colorblindToggle, stored.showColorblind, "settings/colorblindmodeon", "settings/colorblindmodeoff");
  ShowSetting(educatorToggle, stored.educatorMode, "settings/educatorModeOn", "settings/educatorModeOff");
}

void SettingsPanel::UpdateAccount() {
  const TezUser& user = TezUser::Instance();
  const bool isGuest = user.IsAnonymous();
  // Tells the view which kind of account it shows; the texts below follow the same test.
  view.Set("guest", isGuest);
  if (isGuest) {
    accountName.SetText(Localisation::Text("settings/guest"));
    accountDetail.SetText(Localisation::Text("settings/guest/lead"));
  } else {
    // An account may have no username; a general "signed in" text then takes its place, with the
    // email still below it.
    accountName.SetText(user.model.username.empty() ? Localisation::Text("settings/signedin") : user.model.username);
    accountDetail.SetText(user.model.email);
  }
}

}  // namespace tez
