/*
 * Fills the disk for the length of a scope, lets the game write inside it, and checks what the
 * player is told and what survives. A FullDisk object marks that scope, and Relaunch() separates
 * what reached the disk from what was only in memory. Told() reads and answers the waiting alert
 * and insists that no second one is behind it.
 */
#include "support/FullDisk.h"

#include <gmock/gmock.h>

#include "data/account/AuthManager.h"
#include "data/account/TezUser.h"
#include "data/cloud/TezBCEntityUtility.h"
#include "data/training/TrainingDataManager.h"
#include "platform/device/SecretStore.h"
#include "platform/ui/Alert.h"
#include "support/Sandbox.h"

namespace tez {
namespace {

using enum TezGameType;
using testing::ElementsAre;
using testing::HasSubstr;

class FullDiskTest : public testing::Test, public Sandbox {
 protected:
  using Call = std::function<void(const TezResponseAction&)>;

  // False covers both a reported failure and no answer at all, as the failure callback is left
  // empty. Settle() comes before the return so that a late answer still counts.
  bool Succeeds(const Call& call) {
    bool succeeded = false;
    call({[&](const TezSuccessData&) { succeeded = true; }, {}});
    Settle();
    return succeeded;
  }
  bool SignIn() {
    return Succeeds([](const auto& action) { AuthManager::Instance()->IsLoggedIn(action); });
  }
  bool SignOut() {
    return Succeeds([](const auto& action) { AuthManager::Instance()->SignOut(action); });
  }
  void SignUpAndPlay() {
    // A failed ASSERT leaves only this helper; the calling test runs on.
    ASSERT_TRUE(Succeeds([](const auto& action) { AuthManager::Instance()->AnonymousSignUp(action); }));
    ASSERT_TRUE((DBScore{Game001, 1, 100, UtcNow()}.Insert()));
  }

  // The one alert that is waiting.
  static std::string Told() {
    const Alert* alert = Alerts::Instance().Current();
    if (!alert) return "";
    const std::string text = alert->title + ": " + alert->message;
    Alerts::Instance().Answer(Alerts::Choice::Positive);
    EXPECT_EQ(Alerts::Instance().Current(), nullptr);
    return text;
  }
  // An empty file name gives the scratch directory with a trailing separator, which matches a
  // failed write to anything inside it.
  auto CannotSave(const std::string& file) const {
    return HasSubstr("Progress can't be saved: Tezmind could not write to " + (scratch.path / file).string());
  }
};

TEST_F(FullDiskTest, ASecretThatIsRefusedSpoilsNoOtherAndIsStoredWithTheNext) {
  Global<SecretStore>().Set("first", "1");
  Settle();
  const auto storeOnAFullDisk = [&] {
    const FullDisk full;
    std::optional<bool> stored;
    Global<SecretStore>().Set("second", "2", [&](bool succeeded) { stored = succeeded; });
    Settle();
    return stored;
  };
  // The optional tells a refusal from a callback that never ran, since an empty one does not equal
  // false.
  EXPECT_EQ(storeOnAFullDisk(), false);
  EXPECT_THAT(Told(), CannotSave("secrets.sealed"));
  Relaunch();
  EXPECT_EQ(Global<SecretStore>().Get("first"), "1");

  // Nothing sets "second" again once there is room, so it can only reach the disk along with
  // "third".
  storeOnAFullDisk();
  Global<SecretStore>().Set("third", "3");
  Relaunch();
  EXPECT_EQ(Global<SecretStore>().Get("second"), "2");

  {
    const FullDisk full;
    for (const char* name : {"first", "second", "third"}) Global<SecretStore>().Set(name, "");
    Relaunch();
  }
  EXPECT_EQ(Global<SecretStore>().Get("first"), "");
}

TEST_F(FullDiskTest, WhatTheEmbeddedServiceCannotStoreIsSaidAndSyncedLater) {
  SignUpAndPlay();
  bool signedOut = true;
  {
    const FullDisk full;
    signedOut = SignOut();
  }
  EXPECT_FALSE(signedOut);
  EXPECT_THAT(Told(), CannotSave("service"));

  Relaunch();
  ASSERT_TRUE(SignIn());
  // With the local rows gone, the 100 expected below has to come back from the service, which
  // shows that the previous sign-in had synced it.
  DBScore::DeleteAll();
  Relaunch();
  ASSERT_TRUE(SignIn());
  EXPECT_THAT(DBScore::GetScores(Game001, 9), ElementsAre(100));
}

TEST_F(FullDiskTest, ASignOutThatCannotDeleteTheScoresLeavesThePlayerSignedIn) {
  SignUpAndPlay();
  // Synced beforehand, so that the sign-out has no score left to store with the service and fails
  // at the local database instead.
  ASSERT_TRUE(Succeeds([](const auto& action) { TezBCEntityUtility::Instance()->Sync(action); }));
  bool signedOut = true;
  {
    const FullDisk full;
    signedOut = SignOut();
  }
  EXPECT_FALSE(signedOut);
  EXPECT_THAT(Told(), CannotSave("scores.db"));
  Relaunch();
  EXPECT_TRUE(SignIn());
}

TEST_F(FullDiskTest, AKnownPlayerStartsOfflineWithTheirProgress) {
  SignUpAndPlay();
  std::optional<TezErrorType> error;
  std::vector<int> scores;
  {
    const FullDisk full;
    Relaunch();
    AuthManager::Instance()->IsLoggedIn({{}, [&](const TezErrorData& failure) { error = failure.Type(); }});
    Settle();
    TrainingDataManager::Instance()->ResetTraining();
    scores = DBScore::GetScores(Game001, 9);
  }
  EXPECT_EQ(error, TezErrorType::NetworkTimedOut);
  EXPECT_THAT(scores, ElementsAre(100));
  EXPECT_THAT(Told(), CannotSave(""));

  Relaunch();
  EXPECT_TRUE(SignIn());
  EXPECT_EQ(Told(), "");
}

}  // namespace
}  // namespace tez
