#pragma once

#include "data/models/TezModel.h"
#include "platform/scene/Global.h"

namespace tez {

// The settings and statistics of the stand-alone colour-word game. The totals cover completed puzzles only.
struct TezPrereleaseModel : TezModel<TezPrereleaseModel> {
  static constexpr std::string_view kModelKey = "kTezPrereleaseModel";

  bool isSoundActive = true;
  int totalGamesPlayed = 0;
  int totalGamesPerfect = 0;
  int totalGuesses = 0;
  // Seconds.
  float totalTimePlayed = 0;
  bool didReview = false;
  bool didShowHelp = false;

  // Stored documents hold these; nothing uses them.
  bool didCheckPrerelease = false;
  bool isPrerelease = false;

  static void Members(auto& self, auto&& member) {
    member("didCheckPrerelease", self.didCheckPrerelease);
    member("isPrerelease", self.isPrerelease);
    member("isSoundActive", self.isSoundActive);
    member("totalGamesPlayed", self.totalGamesPlayed);
    member("totalGamesPerfect", self.totalGamesPerfect);
    member("totalGuesses", self.totalGuesses);
    member("totalTimePlayed", self.totalTimePlayed);
    member("didReview", self.didReview);
    member("didShowHelp", self.didShowHelp);
  }
};

// Change the model, then Save.
class TezPrerelease {
 public:
  static TezPrerelease& Instance() { return Global<TezPrerelease>(); }

  void Save() { model.Save(); }

  TezPrereleaseModel model = TezPrereleaseModel::Load();
};

}  // namespace tez
