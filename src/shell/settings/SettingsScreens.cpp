/*
 * Turns the settings view's events into stored values and opened panels. A toggle goes through
 * Store, which writes the field, saves the model and refreshes volume and panel. The two display
 * modes add their own steps afterwards.
 */
#include "shell/settings/SettingsScreens.h"

#include "data/models/TezGame.h"
#include "platform/device/Audio.h"
#include "shell/TezRootBackButtonController.h"
#include "shell/account/AccountScreens.h"
#include "shell/rating/EmailSupport.h"

namespace tez {
namespace {

// Returns the live model by reference, so that Store can write straight into the field it is
// given.
TezGameModel& Stored() { return TezGame::Instance().model; }

}  // namespace

void SettingsScreens::Awake() {
  view.On("toggleSound", [this](int on) { Store(Stored().canPlaySounds, on); });
  // Only stores the wish; the notifications themselves are scheduled or cancelled the next time
  // the app is left.
  view.On("toggleReminders", [this](int on) { Store(Stored().showLocalReminders, on); });
  view.On("toggleColorblind", [this](int on) { Action_ToggleColorblind(on); });
  view.On("toggleEducator", [this](int on) { Action_ToggleEducator(on); });
  view.On("signUp", [this] { account.ShowSignUp(); });
  view.On("logIn", [this] { account.ShowLogIn(); });
  view.On("signOut", [this] { account.AuthSignOut(settings->SignOutButton()); });
  view.On("reportProblem", [] { EmailSupport::OpenComposer(); });
  view.On("closeSettings", [this] { settings.Hide(); });
  view.On("closeColorblind", [this] { colorblind.Hide(); });
  view.On("closeEducator", [this] { educator.Hide(); });

  back.Watch(BackRank::Settings, settings);
  back.Watch(BackRank::Colorblind, colorblind);
  back.Watch(BackRank::Educator, educator);
}

void SettingsScreens::Show() {
  // Comes before Show, so the panel appears with current values.
  settings->UpdateUI();
  settings->Show();
}

void SettingsScreens::UpdateUI() {
  Audio::Instance().masterVolume = Stored().canPlaySounds ? 1 : 0;
  if (settings.IsVisible()) settings->UpdateUI();
}

void SettingsScreens::Store(bool& setting, bool on) {
  // The order matters: the save and UpdateUI both read the model, so the new value must be in it
  // first.
  setting = on;
  TezGame::Instance().Save();
  UpdateUI();
}

void SettingsScreens::Action_ToggleColorblind(bool on) {
  Store(Stored().showColorblind, on);
  if (on) colorblind->Explain();
  // Sent for switching off as well as on, after the new value is stored, so that listeners read
  // the right one.
  displayChanged.Emit();
}

void SettingsScreens::Action_ToggleEducator(bool on) {
  Store(Stored().educatorMode, on);
  if (on) educator->Show();
}

}  // namespace tez
