/*
 * Checks signing up, in and out, what survives a new start, and where the secrets are kept. Most
 * tests follow one pattern: bring the account into a state, call Relaunch to start again on the
 * same files, and compare the ending of the next sign-in. The calls answer later, so a test either
 * awaits them or records them and settles. The keyring tests run the same flows with a fake
 * keyring, whose entries belong to the test and so outlast a start.
 */
#include <fstream>

#include "AccountFixture.h"
#include "core/CompressedText.h"
#include "data/cloud/TezBCEntityUtility.h"
#include "data/database/DBTraining.h"
#include "data/models/TezGame.h"
#include "data/models/TezLoginFacade.h"
#include "data/models/TezUserInfo.h"
#include "platform/device/Preferences.h"
#include "platform/device/SecretStore.h"
#include "platform/ui/Alert.h"
#include "service/Protocol.h"

namespace tez {
namespace {

using enum TezErrorType;
using enum TezGameType;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Key;
using testing::Not;
using testing::Pair;

// On the embedded backend.
class AccountTest : public AccountFixture {
 protected:
  // Reads the saved document instead of the model in memory, so a test sees what the next start
  // will find. A missing or unreadable document gives empty text.
  static std::string StoredAccount() {
    return Decompress(Preferences::Instance().GetString("kTezUserModel")).value_or("");
  }
};

// Lowering must reach beyond ASCII, as the Ü shows, and must leave the password alone. The faults
// have an order: "ada" without a password reports the empty password, although the address is
// wrong too.
TEST(EmailCredentialTest, LowersTheAddressAndReportsItsFirstFault) {
  using enum EmailCredentialErrorCode;
  const EmailCredential credential("Ada@BÜCHER.example", "Secret");
  EXPECT_EQ(credential.email, "ada@bücher.example");
  EXPECT_EQ(credential.password, "Secret");
  EXPECT_TRUE(credential.IsValid());
  EXPECT_EQ(EmailCredential("", "").ErrorCode(), EmptyEmail);
  EXPECT_EQ(EmailCredential("ada", "").ErrorCode(), EmptyPassword);
  EXPECT_EQ(EmailCredential("ada", "x").ErrorCode(), InvalidEmail);
}

// Code that needs to tell unlisted reasons apart can still compare the number, which is also what
// Record keeps as the ending.
TEST(TezErrorDataTest, AnUnlistedReasonIsUnknownAndKeepsItsNumber) {
  EXPECT_EQ(TezErrorData(40307, 403, "").Type(), InvalidPassword);
  EXPECT_EQ(TezErrorData(41003, 429, "").Type(), TezErrorType::TooManyAttempts);
  EXPECT_EQ(TezErrorData(41004, 409, "").Type(), Unknown);
  EXPECT_EQ(TezErrorData(41004, 409, "").reason_code, 41004);
}

TEST_F(AccountTest, AnAnonymousPlayerIsKnownAtTheNextStart) {
  EXPECT_EQ(SignInSilently(), Failure(UserNotLoggedIn));
  ASSERT_EQ(SignUpAnonymously(), kSuccess);
  EXPECT_TRUE(User().IsAnonymous());
  EXPECT_TRUE(User().model.newUser);
  const std::string profileId = User().model.profileId;

  Relaunch();
  // A start alone does not authenticate. The silent sign-in does so with what the device has
  // stored, and it clears newUser, which was set by the sign-up.
  EXPECT_FALSE(Auth().IsAuthenticated());
  ASSERT_EQ(SignInSilently(), kSuccess);
  EXPECT_TRUE(Training().isAuthenticated());
  EXPECT_EQ(User().model.profileId, profileId);
  EXPECT_FALSE(User().model.newUser);
  EXPECT_THAT(log.Errors(), IsEmpty());
}

// The anonymous id is what opens the old account again, so an attempt that fails must not replace
// it.
TEST_F(AccountTest, AFailedAnonymousSignUpKeepsTheOldAccountsKey) {
  SwitchOn("phone");
  ASSERT_EQ(SignUpAnonymously(), kSuccess);
  const std::string key = User().model.anonymousId;
  // The site settings are written when a device is switched on, so the change must come before
  // SwitchOn. The same name means the same directory, and so the same account.
  site["serverUrl"] = "http://unreachable.invalid";
  SwitchOn("phone");
  EXPECT_EQ(SignUpAnonymously(), Failure(NetworkTimedOut));
  EXPECT_EQ(User().model.anonymousId, key);
}

// The test itself calls no sync. What the last sign-in brings back must have reached the account
// before the sign-out wiped the device.
TEST_F(AccountTest, SignOutWipesTheDeviceAndLogInBringsEverythingBack) {
  TezLoginFacade::Instance()->UpdateName("Ada");
  ASSERT_EQ(SignUp(kAda), kSuccess);
  Play(Game007, 410, 6);
  DBTraining::TrainingCompleted();
  TezUserInfo::Instance().AddFavoriteGame(Game003);
  TezUserInfo::Instance().NextSorting();
  // The reference stays in use across the sign-out, so the checks below also prove that the live
  // model was reset, not just the stored one. It must not be used after Relaunch.
  TezGameModel& settings = TezGame::Instance().model;
  settings.didShowWelcome = settings.didRecalculateDifficultyLevel = settings.showColorblind = true;
  TezGame::Instance().Save();

  ASSERT_EQ(SignOut(), kSuccess);
  EXPECT_THAT(Preferences::Instance().Keys(),
              ElementsAre("kTezOnboardingModel", "kTezTrainingDataModel", "kTezUserModel"));
  EXPECT_THAT(Scores(Game007), IsEmpty());
  EXPECT_THAT(DBTraining::Data(), IsEmpty());
  EXPECT_EQ(Training().GetDifficulty(Game007), 1);
  // What the player has been through is forgotten, but the colour-blind setting stays with the
  // device.
  EXPECT_FALSE(settings.didShowWelcome || settings.didRecalculateDifficultyLevel);
  EXPECT_TRUE(settings.showColorblind);
  EXPECT_EQ(SignInSilently(), Failure(UserNotLoggedIn));

  Relaunch();
  EXPECT_EQ(User().Password() + User().SessionId(), "");
  EXPECT_EQ(SignIn({kAda.email, "a guess"}), Failure(InvalidPassword));
  EXPECT_EQ(SignIn(kBob), Failure(ProfileNotFound));
  // Neither failed sign-in may leave a sign-in method behind, or the next start would take the
  // device for logged in.
  EXPECT_FALSE(User().model.authStrategy);
  ASSERT_EQ(SignIn(kAda), kSuccess);
  EXPECT_EQ(User().model.username, "Ada");
  EXPECT_THAT(Scores(Game007), ElementsAre(410));
  EXPECT_EQ(DBTraining::CalculateStreak(), 1);
  EXPECT_EQ(Training().GetDifficulty(Game007), 6);
  EXPECT_TRUE(TezUserInfo::Instance().IsFavoriteGame(Game003));
  EXPECT_EQ(TezUserInfo::Instance().model.gameSortingType, TezGameSortingType::Difficulty);
}

// As a crash leaves the device: after the secrets went, or (in an earlier version) after the documents went.
TEST_F(AccountTest, TheNextStartFinishesASignOutThatWasCutShort) {
  // Each pass cuts the sign-out short at a different point: either the secrets are gone and the
  // documents remain, or the other way round. The start must finish the job from both.
  for (const bool secretsFirst : {true, false}) {
    ASSERT_EQ(SignUp(kAda), kSuccess);
    Play(Game007, 410, 6);
    TezUserInfo::Instance().AddFavoriteGame(Game003);
    if (secretsFirst) {
      Global<SecretStore>().Wipe({});
    } else {
      Preferences::Instance().DeleteAll();
    }
    Settle();
    Relaunch();
    // Asking for the manager sets off the clean-up, and Settle lets it end before the first
    // sign-in is tried.
    Auth();
    Settle();
    EXPECT_EQ(SignInSilently(), Failure(UserNotLoggedIn)) << secretsFirst;
    EXPECT_FALSE(Global<SecretStore>().IsWiping());
    EXPECT_FALSE(Global<SecretStore>().Holds("sessionId") || Global<SecretStore>().Holds("password"));
    EXPECT_THAT(Scores(Game007), IsEmpty());
    EXPECT_EQ(Training().GetDifficulty(Game007), 1);
    EXPECT_FALSE(TezUserInfo::Instance().IsFavoriteGame(Game003));
    EXPECT_EQ(User().model.profileId, "");
    Relaunch();
    // The sealed file itself is gone by the following start, not merely emptied.
    EXPECT_FALSE(std::filesystem::exists(engine->dataDir / "secrets.sealed"));
  }
}

TEST_F(AccountTest, AnAttachedAddressOpensTheSameProfile) {
  ASSERT_EQ(SignUp(kBob), kSuccess);
  ASSERT_EQ(SignOut(), kSuccess);
  ASSERT_EQ(SignUpAnonymously(), kSuccess);
  const std::string profileId = User().model.profileId;

  // Without a session, as after a start offline.
  Relaunch();
  // Bob's address already has a profile of its own, so attaching it is refused and the player
  // stays anonymous. Ada's is free and joins the current profile, whose id does not change.
  EXPECT_EQ(Await([](const auto& action) { Auth().EmailAttach(kBob, action); }), Failure(MergeProfiles));
  EXPECT_TRUE(User().IsAnonymous());
  EXPECT_EQ(Await([](const auto& action) { Auth().EmailAttach(kAda, action); }), kSuccess);
  EXPECT_EQ(Sync(), kSuccess);

  Relaunch();
  EXPECT_THAT(StoredAccount(), HasSubstr(R"("authTypeName":"AuthStrategyEmail")"));
  EXPECT_EQ(SignInSilently(), kSuccess);
  EXPECT_EQ(User().model.profileId, profileId);
}

TEST_F(AccountTest, AnExpiredSessionIsRenewedByTheSync) {
  ASSERT_EQ(SignUp(kAda), kSuccess);
  const std::string oldSession = User().SessionId();
  // 25 hours outlast the session. The sync has to sign in again on its own, which the new session
  // id shows.
  engine->clock.Advance(25 * 3600);
  EXPECT_EQ(Sync(), kSuccess);
  EXPECT_NE(User().SessionId(), oldSession);
}

TEST_F(AccountTest, RepliesThatArriveAfterTheSignOutRestoreNothing) {
  ASSERT_EQ(SignUp(kAda), kSuccess);
  Play(Game007, 410, 6);
  ASSERT_EQ(Sync(), kSuccess);

  Ending read, signIn;
  // These two calls are begun but not settled, so their answers are still on the way when the
  // sign-out starts. Both must end as not logged in: an ending of kUnanswered would mean a caller
  // left waiting, and a success would bring the wiped data back.
  TezBCEntityUtility::Instance()->Sync(Record(read));
  User().UserSignIn(Record(signIn), {});
  EXPECT_EQ(Await([](const auto& action) { AuthStrategyEmail().SignOut(action); }), kSuccess);
  EXPECT_THAT((std::array{read, signIn}), testing::Each(Failure(UserNotLoggedIn)));
  EXPECT_THAT(Scores(Game007), IsEmpty());
  EXPECT_FALSE(User().IsAuthenticated() || Auth().IsAuthenticated());
}

TEST_F(AccountTest, OverlappingRequestsEachGetTheirOwnAnswerUnlessTheirOwnerIsGone) {
  ASSERT_EQ(SignUp(kAda), kSuccess);
  Relaunch();
  Ending first, second, third;
  Auth().IsLoggedIn(Record(first));
  // The wrong password stands between two silent sign-ins, which must both succeed in spite of it.
  Auth().EmailSignIn({kAda.email, "a guess"}, Record(second));
  Auth().IsLoggedIn(Record(third));
  Component& screen = Spawn<Component>();
  // This action belongs to a component that is destroyed before the answer comes, so its callback
  // must not run at all.
  Auth().EmailSignIn(kAda, {screen, [](const TezSuccessData&) { ADD_FAILURE(); }, {}});
  screen.Object().Destroy();
  Settle();
  EXPECT_THAT((std::array{first, second, third}), ElementsAre(kSuccess, Failure(InvalidPassword), kSuccess));
}

TEST_F(AccountTest, WithNothingConfiguredFacebookAndPasswordResetFail) {
  EXPECT_EQ(Await([](const auto& action) { Auth().FacebookSignUp(action); }), Failure(FacebookAccessDenied));
  ASSERT_EQ(SignUp(kAda), kSuccess);
  // Bob has no account, so his address fails the lookup. Ada's passes it even in capitals, and
  // fails later for want of a mail configuration.
  EXPECT_EQ(Await([](const auto& action) { Auth().ResetPassword(kBob.email, action); }),
            Failure(ResetPasswordEmailNotRegistered));
  EXPECT_EQ(Await([](const auto& action) { Auth().ResetPassword("ADA@example.org", action); }),
            Ending(Reason::NotConfigured));
}

TEST_F(AccountTest, AnOldDocumentKeepsItsCredentialsUntilTheSecretStoreHasThem) {
  Preferences::Instance().SetString("kTezUserModel",
                                    Compress(R"({"email": "ada@example.org", "password": "old-password",
      "sessionId": "old-session", "profileId": "p1", "authTypeName": "AuthStrategyEmail",
      "tezFacebookToken": {"TokenString": "old-token", "UserId": "42", "ExpirationTime": "2020-01-01T00:00:00Z"}})"));
  const std::filesystem::path obstacle = scratch.path / "secrets.sealed";
  // A directory under the store's file name keeps the file from being written. The password must
  // then stay in the document, or a save would lose it.
  std::filesystem::create_directory(obstacle);
  EXPECT_TRUE(User().IsAuthenticated());
  Settle();
  User().SaveModel();
  EXPECT_THAT(StoredAccount(), HasSubstr("old-password"));

  std::filesystem::remove(obstacle);
  // The first start moves the credentials into the store, and the second shows that they are read
  // from there. The three old values share the prefix "old-", so one search covers the password,
  // the session and the token.
  Relaunch();
  User();
  Settle();
  Relaunch();
  EXPECT_THAT(StoredAccount(), Not(HasSubstr("old-")));
  EXPECT_EQ(User().ToEmailCredential().password, "old-password");
  EXPECT_EQ(User().ToFacebookCredential().facebookToken, "old-token");
  EXPECT_TRUE(User().IsAuthenticated());
  EXPECT_FALSE(log.Contains("old-"));
}

// A session and a profile id are not enough: without a method that the program knows, there is no
// way to sign in.
TEST_F(AccountTest, AnUnknownSignInMethodIsNotLoggedIn) {
  Preferences::Instance().SetString("kTezUserModel",
                                    Compress(R"({"sessionId": "s", "profileId": "p", "authTypeName": "Pigeon"})"));
  EXPECT_EQ(SignInSilently(), Failure(UserNotLoggedIn));
}

TEST_F(AccountTest, ADamagedServiceFileIsLeftAloneAndThePlayerPlaysOffline) {
  ASSERT_EQ(SignUp(kAda), kSuccess);
  Relaunch();
  const std::string rubble(4096, 'x');
  // The damage is done after the start and before its first call to the service.
  std::ofstream(scratch.path / "service/accounts.db") << rubble;
  EXPECT_EQ(SignInSilently(), Failure(NetworkTimedOut));
  EXPECT_EQ(SignOut(), Failure(NetworkTimedOut));
  EXPECT_TRUE(log.Contains("cannot open the accounts"));
  // The rubble is still in that one file, so it was neither copied elsewhere nor written to the
  // log.
  EXPECT_THAT(PlacesThatShow(rubble), ElementsAre(HasSubstr("accounts.db")));
}

// A keyring in memory. The map belongs to the test, so a new FakeKeyring on the same map acts as
// the same keyring after a restart, perhaps now locked or unwilling to delete.
class FakeKeyring final : public Keyring {
 public:
  using Entries = std::map<std::string, std::string>;

  FakeKeyring(Entries& entries, bool locked, bool keepsEntries)
      : entries(entries), locked(locked), keepsEntries(keepsEntries) {}

  std::optional<std::string> Read(const std::string& name, const std::stop_token&) override {
    // No value means that the keyring cannot be read, while empty text means that it holds nothing
    // under that name. Looking up a missing name also adds an empty entry to the map.
    return locked ? std::nullopt : std::optional(entries[name]);
  }
  bool Write(const std::string& name, const std::string& value, const std::stop_token&) override {
    if (!locked) entries[name] = value;
    return !locked;
  }
  bool Delete(const std::string& name, const std::stop_token&) override {
    // False also covers a name that has no entry, not just a refusal.
    return !locked && !keepsEntries && entries.erase(name) > 0;
  }

 private:
  Entries& entries;
  const bool locked;
  // Reads and writes, but refuses to delete.
  const bool keepsEntries;
};

class KeyringTest : public AccountTest {
 protected:
  void Start(bool locked, bool keepsEntries = false) {
    Relaunch();
    // Relaunch brings a new secret store, so the keyring has to be set again, before anything asks
    // for a secret.
    Global<SecretStore>().UseKeyring(std::make_unique<FakeKeyring>(keyring, locked, keepsEntries));
  }

  // The title of the alert that is waiting, which it then closes.
  static std::string Told() {
    const Alert* alert = Alerts::Instance().Current();
    if (!alert) return "";
    // The title is copied first, because the answer closes the alert that the pointer refers to.
    std::string title = alert->title;
    Alerts::Instance().Answer(Alerts::Choice::Positive);
    return title;
  }

  FakeKeyring::Entries keyring;
};

TEST_F(KeyringTest, SecretsLiveInTheKeyringAndALockedOneMeansPlayingOffline) {
  Start(false);
  ASSERT_EQ(SignUp(kAda), kSuccess);
  EXPECT_EQ(keyring["password"], kAda.password);

  Start(true);
  EXPECT_EQ(SignInSilently(), Failure(NetworkTimedOut));
  // This start has no keyring set, so the secrets are missing rather than out of reach, and the
  // ending differs from that of a locked one. Neither attempt harms the entries, as the sign-in
  // with the open keyring shows.
  Relaunch();
  EXPECT_EQ(SignInSilently(), Failure(UserNotLoggedIn)) << "with the keyring turned off";
  Start(false);
  EXPECT_EQ(SignInSilently(), kSuccess);
  EXPECT_EQ(SignOut(), kSuccess);
  EXPECT_THAT(keyring, IsEmpty());
}

TEST_F(KeyringTest, WhatAKeyringKeepsOfASignOutIsDeletedAtALaterStartAndThePlayerIsTold) {
  constexpr char kKept[] = "Sign-in details left in the keyring";
  Start(false, true);
  ASSERT_EQ(SignUp(kAda), kSuccess);
  // The sign-out succeeds although the password stays behind. The player is told of it instead.
  EXPECT_EQ(SignOut(), kSuccess);
  EXPECT_EQ(Told(), kKept);
  EXPECT_THAT(keyring, Contains(Pair("password", kAda.password)));

  // A start tries again, and again while the keyring keeps refusing.
  for (int start = 0; start < 2; ++start) {
    Start(false, true);
    EXPECT_EQ(SignInSilently(), Failure(UserNotLoggedIn));
    EXPECT_THAT(keyring, Contains(Key("password"))) << start;
  }
  // Now the keyring deletes, and the start clears what the sign-out had to leave.
  Start(false);
  EXPECT_EQ(SignInSilently(), Failure(UserNotLoggedIn));
  EXPECT_THAT(keyring, IsEmpty());
  EXPECT_EQ(Told(), "") << "the player heard of it when it happened";
}

TEST_F(KeyringTest, ASecretDeletedByItselfThatTheKeyringKeepsIsDeletedAtTheNextStart) {
  Start(false, true);
  ASSERT_EQ(SignUp(kAda), kSuccess);
  std::optional<bool> stored;
  Global<SecretStore>().Set("password", "", [&](bool done) { stored = done; });
  Settle();
  // The deletion is reported as done and the store answers with empty text, although the keyring
  // still has the entry. The program must not sign in with a password that it has deleted.
  EXPECT_EQ(stored, true);
  EXPECT_EQ(Told(), "Sign-in details left in the keyring");
  EXPECT_EQ(Global<SecretStore>().Get("password"), "");

  // The start, which the account's manager begins.
  Start(false);
  Auth();
  Settle();
  EXPECT_THAT(keyring, Not(Contains(Key("password"))));
  // Just the deleted secret is followed up. The session was not deleted, and so it stays.
  EXPECT_THAT(keyring, Contains(Key("sessionId")));
}

// The deletion still owed for Ada's password must lapse once Bob's is stored under the same name.
// Otherwise the next start, whose keyring does delete, would remove Bob's.
TEST_F(KeyringTest, AnAccountThatSignsInAfterwardsKeepsItsOwnSecrets) {
  Start(false, true);
  ASSERT_EQ(SignUp(kAda), kSuccess);
  ASSERT_EQ(SignOut(), kSuccess);
  // The new account's password takes the place of the old one in the keyring.
  ASSERT_EQ(SignUp(kBob), kSuccess);
  EXPECT_THAT(keyring, Contains(Pair("password", kBob.password)));

  Start(false);
  EXPECT_EQ(SignInSilently(), kSuccess);
  EXPECT_THAT(keyring, Contains(Pair("password", kBob.password)));
  EXPECT_EQ(User().model.email, "bob@example.org");
}

TEST_F(KeyringTest, WhatTheKeyringRefusesGoesToAFileThatOnlyTheUserCanRead) {
  Start(true);
  ASSERT_EQ(SignUp(kAda), kSuccess);
  // The second start is locked as well, so the silent sign-in can succeed only with what the file
  // kept.
  Start(true);
  EXPECT_EQ(SignInSilently(), kSuccess);
  // Neither the password nor the session id may stand in readable form in a file or in the log.
  EXPECT_THAT(PlacesThatShow(kAda.password), IsEmpty());
  EXPECT_THAT(PlacesThatShow(User().SessionId()), IsEmpty());
  using std::filesystem::perms;
  for (const char* file : {"secrets.sealed", "secrets.key", "service/accounts.db"}) {
    // The permissions are compared exactly, so a single bit for the group or for others fails the
    // test.
    EXPECT_EQ(std::filesystem::status(scratch.path / file).permissions(), perms::owner_read | perms::owner_write)
        << file;
  }
}

}  // namespace
}  // namespace tez
