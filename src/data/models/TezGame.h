/*
 * Holds the settings of one device and the flags of its one-time prompts in a single stored
 * document. The document is read when a TezGame is built, and callers then read and change the
 * fields of its model directly. A change lives only in memory until Save writes the whole
 * document.
 */
#pragma once

#include <string>

#include "core/TezVersion.h"
#include "data/models/TezModel.h"
#include "platform/scene/Global.h"

namespace tez {

// The settings of this device, and the flags of the prompts that appear once. They never go to the cloud.
struct TezGameModel : TezModel<TezGameModel> {
  static constexpr std::string_view kModelKey = "kTezGameModel";

  bool canPlaySounds = true;
  bool showLocalReminders = false;
  bool showColorblind = false;
  bool educatorMode = false;
  bool isSignupLocked = false;

  bool didShowLocalRemindersPopup = false;
  bool didShowWelcome = false;
  bool didShowPrereleaseHelp = false;
  bool didShowFirstPermissions = false;
  bool didShowSecondPermissions = false;
  bool didTrackLoadMainMenu = false;
  bool didRecalculateDifficultyLevel = false;

  bool didShowRatingPopup = false;
  // A fresh document starts with the running version, while a stored one brings the version it was
  // saved with.
  std::string ratingVersion = TezVersion::version;
  int ratingDaysTrained = 0;
  int ratingGamesPlayed = 0;

  // Stored documents hold these; nothing uses them.
  bool didShowRegisterNotificationsPopup = false;
  bool isUpdate = false;
  bool didTrackLoadApp = false;
  std::string lastNewsRead = "0001-01-01T00:00:00";

  // The quoted names are the keys of the stored JSON, so a renamed key no longer matches what
  // devices already hold. Taking self as auto& lets one list serve both a const document being
  // written and a mutable one being read.
  static void Members(auto& self, auto&& member) {
    member("isSignupLocked", self.isSignupLocked);
    member("canPlaySounds", self.canPlaySounds);
    member("showLocalReminders", self.showLocalReminders);
    member("showColorblind", self.showColorblind);
    member("educatorMode", self.educatorMode);
    member("didShowLocalRemindersPopup", self.didShowLocalRemindersPopup);
    member("didShowRegisterNotificationsPopup", self.didShowRegisterNotificationsPopup);
    member("didShowWelcome", self.didShowWelcome);
    member("didShowPrereleaseHelp", self.didShowPrereleaseHelp);
    member("didShowRatingPopup", self.didShowRatingPopup);
    member("ratingVersion", self.ratingVersion);
    member("isUpdate", self.isUpdate);
    member("didShowFirstPermissions", self.didShowFirstPermissions);
    member("didShowSecondPermissions", self.didShowSecondPermissions);
    member("didTrackLoadApp", self.didTrackLoadApp);
    member("didTrackLoadMainMenu", self.didTrackLoadMainMenu);
    member("ratingDaysTrained", self.ratingDaysTrained);
    member("ratingGamesPlayed", self.ratingGamesPlayed);
    member("lastNewsRead", self.lastNewsRead);
    member("didRecalculateDifficultyLevel", self.didRecalculateDifficultyLevel);
  }
};

// Change the model, then Save.
class TezGame {
 public:
  static TezGame& Instance() { return Global<TezGame>(); }

  void Save() { model.Save(); }

  // Load never fails: where nothing readable is stored, the defaults above apply.
  TezGameModel model = TezGameModel::Load();
};

}  // namespace tez
