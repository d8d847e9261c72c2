#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "data/account/AuthManager.h"
#include "data/account/TezUser.h"
#include "data/database/DBScore.h"
#include "data/training/TrainingDataManager.h"
#include "support/Sandbox.h"

namespace tez {

// How a backend call ended: its reason code, or one of these.
using Ending = int;
inline constexpr Ending kSuccess = -1;
inline constexpr Ending kUnanswered = -2;

constexpr Ending Failure(TezErrorType type) { return static_cast<Ending>(type); }

// A player with several devices, of which one is switched on at a time.
class AccountFixture : public testing::Test, public Sandbox {
 protected:
  static inline const EmailCredential kAda{"Ada@Example.org", "Correct horse 7"};
  static inline const EmailCredential kBob{"bob@example.org", "battery staple 8"};

  static AuthManager& Auth() { return *AuthManager::Instance(); }
  static TezUser& User() { return TezUser::Instance(); }
  static TrainingDataManager& Training() { return *TrainingDataManager::Instance(); }

  // An action that writes down its ending, and fails the test if it has a second one.
  static TezResponseAction Record(Ending& ending);
  // Makes the call and lets everything that it leads to finish.
  Ending Await(const std::function<void(const TezResponseAction&)>& call);
  Ending SignUpAnonymously();
  Ending SignUp(const EmailCredential& credential);
  Ending SignIn(const EmailCredential& credential);
  Ending SignInSilently();
  Ending SignOut();
  Ending Sync();
  // Syncs, and then forgets that the account acknowledged the training and profile documents, as when the replies
  // never came: the device holds the versions that it had agreed on before, and notes what it sent. Without
  // `storeIdsKept`, as against a server of the former version, no id of the account's names its store.
  Ending SyncLosingTheReplies(bool storeIdsKept = true);
  // The id of each kind's last store, by the entity's type.
  std::map<std::string, std::string> LastStoreIds();
  // The JSON of what the account holds of each kind, by the entity's type.
  std::map<std::string, std::string> AccountHolds();

  // Quits, and starts the device of that name a minute later, with its clock that far off. Its site settings are
  // `site`.
  void SwitchOn(const std::string& device, std::chrono::seconds clockError = {});
  // Finishes a game a minute from now, and reaches that level.
  void Play(TezGameType game, int score, int level);
  static std::vector<int> Scores(TezGameType game) { return DBScore::GetScores(game, 100); }
  // Today's six games, as the game host counts them.
  static void TrainToday();

  // The profile's JSON as the version before per-device counts writes it, without the days, the devices' counts, the
  // times of the changes and the sends, which it does not know.
  static std::string InTheFormerForm(const std::string& profile);

  // The files below the scratch directory, and the log, in which that text can be read.
  std::vector<std::string> PlacesThatShow(const std::string& secret) const;

  std::map<std::string, std::string> site;

 private:
  // The account's entities, as a state read returns them.
  nlohmann::json AccountEntities();

  // That of the device switched on.
  std::chrono::seconds currentClockError{};
};

}  // namespace tez
