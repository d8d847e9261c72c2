/*
 * Checks how a sync joins the device's documents and rows with those that its account holds. A
 * test changes the device's side through the game's own classes and the account's side through a
 * second service on the same folder, runs a sync, and then compares both sides. Documents are
 * merged against the copy on which both sides last agreed, and without one the newer wins whole,
 * so many tests first sync to agree or call Forget to drop that copy. The later tests break a sync
 * halfway, by a full disk, a throwing listener or a killed process, and expect the next one to
 * complete it.
 */
#include <sys/wait.h>
#include <unistd.h>

#include "AccountFixture.h"
#include "catalogue/TezEvent.h"
#include "core/Json.h"
#include "data/cloud/TezBCAgreedCopy.h"
#include "data/cloud/TezBCEntityUtility.h"
#include "data/database/DBTraining.h"
#include "data/models/TezDevice.h"
#include "data/models/TezOnboardingController.h"
#include "data/models/TezUserInfo.h"
#include "platform/device/Preferences.h"
#include "platform/scene/Worker.h"
#include "platform/ui/Application.h"
#include "service/AccountService.h"
#include "service/Crypto.h"
#include "support/FullDisk.h"
#include "support/KillAfterCommit.h"

namespace tez {
namespace {

using namespace std::chrono_literals;
using enum TezGameType;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

// Plays the player's other devices, by going to the embedded service's file directly.
class MergeTest : public AccountFixture {
 protected:
  // Signing up also leaves the account with the entities that several tests replace before any
  // sync of their own; Replace would throw without them.
  void SetUp() override { ASSERT_EQ(SignUp(kAda), kSuccess); }

  // Acts in the session of the game's current user, so the service takes the call for one of the
  // player's own. A status other than 200 fails the test but does not stop it.
  Json Call(const std::string& operation, const Json& arguments = Json::object()) {
    const ServiceReply reply = backend.Handle({operation, arguments.dump(), User().SessionId()});
    EXPECT_EQ(reply.status, 200) << reply.body;
    return Json::parse(reply.body)["data"];
  }

  // Oldest first.
  std::vector<Json> Entities(const std::string& type) {
    std::vector<Json> entities = Call("user/state")["entities"];
    std::erase_if(entities, [&](const Json& entity) { return entity["entityType"] != type; });
    // The order matters to the callers: Replace changes the first entity, the oldest, while the
    // test of stale duplicates takes the last one, the newest.
    std::ranges::sort(entities, {}, [](const Json& entity) { return entity["updatedAt"]; });
    return entities;
  }

  // Also checks that the account holds exactly one entity of the type, so each use after a sync
  // proves that duplicates are gone. With no entity, or with data that cannot be read, it throws.
  template <class Data>
  Data Cloud(const std::string& type) {
    const std::vector<Json> entities = Entities(type);
    EXPECT_EQ(entities.size(), 1U);
    return DecompressObject<Data>(entities.at(0)["data"]["kDataObject:" + type].template get<std::string>()).value();
  }

  std::vector<int> CloudScores() {
    std::vector<int> scores;
    for (const DBScore& row : Cloud<std::vector<DBScore>>("Scores")) scores.push_back(row.score);
    return scores;
  }

  // Sends the entity with the id and version it was read with, and replaces the whole of its data.
  // Since the entity is taken by value, the caller's copy keeps its old data.
  void Put(Json entity, const Json& value) {
    // The backend takes its time from UtcNow, so moving the clock first gives this store a later
    // updatedAt than earlier ones, on which the order in Entities rests.
    engine->clock.Advance(1);
    entity["data"] = {{"kDataObject:" + entity["entityType"].get<std::string>(), value}};
    Call("entity/store", entity);
  }
  void Replace(const std::string& type, const Json& value) { Put(Entities(type).at(0), value); }
  // A new random id with version 0 makes this an entity of its own beside those of the same type,
  // where Replace would change an existing one.
  void AddDuplicate(const std::string& type, const Json& value) {
    Put({{"entityId", Crypto::RandomHex(8)}, {"entityType", type}, {"version", 0}}, value);
  }

  // The score also sets the age: Row(1) was played one hour before kStart and Row(2) two hours
  // before, so rows with different scores never share a time, and the higher score is the older
  // one.
  static std::string Row(int score) {
    return CompressObject(std::vector{DBScore{Game001, 1, score, kStart - 1h * score}});
  }

  // The stamp is set by hand instead of by Updated(), so that a test can place the document
  // before, at or after the device's own.
  static std::string Levels(int level, UtcTime updatedAt) {
    TezTrainingDataModel document;
    document.difficultyData[Game001] = level;
    document.updatedAt = updatedAt;
    return CompressObject(document);
  }

  // Lets the sync read the state, runs `meanwhile`, and only then lets it merge and store.
  Ending SyncInterrupted(const std::function<void()>& meanwhile);

  // Works on the same folder as the game's service and by the game's clock, so what it stores is
  // there for the game's next sync, with times that compare with the device's.
  AccountService backend{{.directory = scratch.path / "service", .now = [] { return UtcNow(); }}};
};

// Sync only starts the work. Waiting for the background results makes sure that the state has been
// read, and as nothing has yet delivered them, `meanwhile` runs before the merge. The merge
// follows when Await goes on, or within `meanwhile` itself if that takes a step.
Ending MergeTest::SyncInterrupted(const std::function<void()>& meanwhile) {
  return Await([&](const auto& action) {
    TezBCEntityUtility::Instance()->Sync(action);
    Global<BackgroundWork>().WaitForResults(1min);
    meanwhile();
  });
}

TEST_F(MergeTest, WithoutAnAgreedVersionTheLaterDocumentWinsAndAnEqualOneChangesNothing) {
  Play(Game001, 100, 5);
  const UtcTime played = UtcNow();
  // With equal stamps each side keeps its own level, 5 here and 9 there. With the cloud a second
  // older both get 5, and with it a second newer both get 9.
  const struct {
    UtcTime cloudStamp;
    int local, cloud;
  } cases[] = {{played, 5, 9}, {played - 1s, 5, 5}, {played + 1s, 9, 9}};
  // The case in which the cloud wins has to come last, because it changes the device's level from
  // 5 to 9 and the other two count on the 5.
  for (const auto& [cloudStamp, local, cloud] : cases) {
    Replace("TrainingData", Levels(9, cloudStamp));
    // As on this device's first sync.
    TezBCAgreedCopy::Forget();
    ASSERT_EQ(Sync(), kSuccess);
    EXPECT_EQ(Training().GetDifficulty(Game001), local);
    EXPECT_EQ(Cloud<TezTrainingDataModel>("TrainingData").difficultyData[Game001], cloud);
  }
  // Levels fills in a level and a stamp only, so today's games must have been set up again after
  // the document was taken in.
  EXPECT_FALSE(Training().ShouldInitializeToday()) << "the winner had no games for today";
}

TEST_F(MergeTest, AValueChangedOnBothSidesIsTheNewerDocumentsAndInATieTheAccounts) {
  using enum TezGameSortingType;
  TezUserInfo& profile = TezUserInfo::Instance();
  const struct {
    std::chrono::seconds cloudLater;
    TezGameSortingType winner;
  } cases[] = {{1s, Name}, {-1s, Difficulty}, {0s, Name}};
  // Each round first syncs to agree on Default and on a count. Only then do both sides change, so
  // that the merge can tell what each of them did.
  for (const auto& [cloudLater, winner] : cases) {
    profile.model.gameSortingType = Default;
    profile.model.Updated();
    profile.Save();
    ASSERT_EQ(Sync(), kSuccess);
    const int played = profile.model.totalIndividualGamesPlayed;

    profile.model.gameSortingType = Difficulty;
    profile.model.totalIndividualGamesPlayed += 1;
    profile.model.Updated();
    profile.Save();
    TezUserInfoModel cloud = Cloud<TezUserInfoModel>("UserInfo");
    cloud.gameSortingType = Name;
    cloud.totalIndividualGamesPlayed += 2;
    // The stamp is set relative to the device's, so the case alone decides which document is
    // newer, whatever the clock shows.
    cloud.updatedAt = *profile.model.updatedAt + cloudLater;
    Replace("UserInfo", CompressObject(cloud));

    ASSERT_EQ(Sync(), kSuccess);
    for (const TezUserInfoModel& side : {profile.model, Cloud<TezUserInfoModel>("UserInfo")}) {
      EXPECT_EQ(side.gameSortingType, winner);
      // Unlike the sorting, counts add up whichever side is newer: from an agreed 0 the device's 1
      // and the account's 2 give 3, and the next round goes on from there.
      EXPECT_EQ(side.totalIndividualGamesPlayed, played + 3);
    }
  }
}

TEST_F(MergeTest, AStoreWhoseAcknowledgementWasLostIsNotCountedTwice) {
  TezUserInfo& profile = TezUserInfo::Instance();
  const auto playAlone = [&] {
    profile.model.totalIndividualGamesPlayed += 1;
    profile.model.Updated();
    profile.Save();
  };
  playAlone();
  // The account stored it, but the reply never came.
  TezBCAgreedCopy::Sending(TezBCEntityType::UserInfo, profile.model.ToString(), "00000000000000a1");
  // The account now holds exactly the document noted as sent. The function that Sending returned
  // was dropped, so the device never learns that the store arrived.
  Replace("UserInfo", CompressObject(profile.model));
  playAlone();

  // The account's 1 is the game already sent, so only the second game is new and the total is 2.
  // Adding both sides' changes since the agreed 0 would give 1 + 2 = 3.
  ASSERT_EQ(Sync(), kSuccess);
  EXPECT_EQ(profile.model.totalIndividualGamesPlayed, 2);
  EXPECT_EQ(Cloud<TezUserInfoModel>("UserInfo").totalIndividualGamesPlayed, 2);
}

TEST_F(MergeTest, AProfileInTheFormerFormIsReadAndMergedAndLosesNothing) {
  TezUserInfo& profile = TezUserInfo::Instance();
  // As stored on the device by the release before, after seven games alone and three days trained.
  TezUserInfoModel stored;
  stored.totalIndividualGamesPlayed = 7;
  stored.totalDaysTrained = 3;
  stored.favoriteGames = {Game005};
  stored.Updated();
  // Writes the old form straight into the preferences, past Save, which would write the present
  // one; Load then has to read it.
  Preferences::Instance().SetString("kTezUserInfoModel", InTheFormerForm(stored.ToString()));
  profile.model = TezUserInfoModel::Load();
  ASSERT_EQ(profile.model.totalIndividualGamesPlayed, 7);
  ASSERT_EQ(Sync(), kSuccess);

  // Both sides play, and another device on that release stores its profile over the account's.
  for (int round = 1; round <= 2; ++round) {
    // The device adds one game alone, one training game and one day per round; the other device
    // adds three games alone and one day.
    profile.CountGame(false);
    profile.CountGame(true);
    profile.CountTrainingDay(Calendar::Today());
    TezUserInfoModel other = Cloud<TezUserInfoModel>("UserInfo");
    other.totalIndividualGamesPlayed += 3;
    other.totalDaysTrained += 1;
    other.favoriteGames.insert(round == 1 ? Game007 : Game008);
    other.gameSortingType = TezGameSortingType::Name;
    // The later stamp lets the other device's sorting win, while counts and favourites still have
    // to keep what this device added.
    other.updatedAt = UtcNow() + 1s;
    Replace("UserInfo", Compress(InTheFormerForm(other.ToString())));
    ASSERT_EQ(Sync(), kSuccess);
    for (const TezUserInfoModel& side : {profile.model, Cloud<TezUserInfoModel>("UserInfo")}) {
      // From 7, each round adds 1 here and 3 there: 11 after the first, 15 after the second. Days
      // go from 3 to 5 and then 7.
      EXPECT_EQ(side.totalIndividualGamesPlayed, 7 + 4 * round);
      EXPECT_EQ(side.totalTrainingGamesPlayed, round);
      EXPECT_EQ(side.totalDaysTrained, 3 + 2 * round) << "the other device's days are other days";
      EXPECT_THAT(side.favoriteGames, testing::IsSupersetOf({Game005, Game007}));
      EXPECT_EQ(side.gameSortingType, TezGameSortingType::Name);
    }
    // The next day, with a new session.
    engine->clock.Advance(24 * 3600);
    ASSERT_EQ(Sync(), kSuccess);
  }
}

TEST_F(MergeTest, CountsFromTheAccountNeitherOverflowNorFallBelowZero) {
  constexpr int kMost = std::numeric_limits<int>::max();
  constexpr int kLeast = std::numeric_limits<int>::min();
  TezUserInfo& profile = TezUserInfo::Instance();
  // The device always adds two games. On the greatest int the sum stays there instead of wrapping
  // round; a total below zero counts as 0 and gives 2; and with a total of 5 the other device's -9
  // takes nothing away, so 5 + 2 = 7.
  const struct {
    int total, otherDevice, merged;
  } cases[] = {{kMost, 0, kMost}, {kMost, kMost, kMost}, {kLeast, 0, 2}, {kLeast, kLeast, 2}, {5, -9, 7}};
  for (const auto& [total, otherDevice, merged] : cases) {
    profile.ResetModel(TezUserInfoModel());
    profile.model.Updated();
    profile.Save();
    // Without this the reset profile would be merged against the copy agreed in the round before,
    // and the rounds would depend on each other.
    TezBCAgreedCopy::Forget();
    ASSERT_EQ(Sync(), kSuccess);
    profile.CountGame(false);
    profile.CountGame(false);
    TezUserInfoModel other = Cloud<TezUserInfoModel>("UserInfo");
    other.totalIndividualGamesPlayed = total;
    other.totalDaysTrained = total;
    // Replaces the whole list, so the account's document no longer has an entry for this device
    // either.
    other.countedOn = {{.device = "other", .individualGames = otherDevice}};
    other.updatedAt = UtcNow() + 1s;
    Replace("UserInfo", CompressObject(other));
    ASSERT_EQ(Sync(), kSuccess);
    for (const TezUserInfoModel& side : {profile.model, Cloud<TezUserInfoModel>("UserInfo")}) {
      EXPECT_EQ(side.totalIndividualGamesPlayed, merged) << total << " " << otherDevice;
      // The device trained on no day, so the account's number is expected as it is, raised to 0 if
      // negative.
      EXPECT_EQ(side.totalDaysTrained, std::max(total, 0));
    }
  }
}

// The account holds a version without the device's last favourite and game, at a higher version number of the entity;
// and the device kept no note of the entity's version, as before it kept one. Only the sends tell whether the account
// lost the device's store, as a server restored from its backup does, whether another device stored since or not, or
// another device stored over it and removed them.
TEST_F(MergeTest, AnAccountThatLostTheDevicesStoreTakesItsCopyBackWhateverOtherDevicesStoredSince) {
  TezUserInfo& profile = TezUserInfo::Instance();
  const std::string device = ThisDevice();
  // `sends` gets the number of this device's sends that the account's document shows, and returns
  // the list to put in its place.
  const struct {
    const char* name;
    std::function<TezSends(int ownSends)> sends;
    bool wentBack;
  } cases[] = {
      {"restored",
       [&](int own) {
         // One send fewer than the device made: the account has not seen its last store, so the
         // missing favourite was lost and not removed.
         return TezSends{{device, own - 1}};
       },
       true},
      {"restored, and stored by another device since",
       [&](int own) {
         return TezSends{{device, own - 1}, {"other", 1}};
       },
       true},
      {"stored by another device over it",
       [&](int own) {
         // The account has seen all the device's sends, so whoever stored afterwards knew the
         // favourite, and its absence is a removal.
         return TezSends{{device, own}, {"other", 1}};
       },
       false},
      {"stored by the former version", [](int) { return TezSends(); }, false},
  };
  for (const auto& [name, sends, wentBack] : cases) {
    profile.ResetModel(TezUserInfoModel());
    profile.model.Updated();
    profile.Save();
    TezBCAgreedCopy::Forget();
    ASSERT_EQ(Sync(), kSuccess);
    profile.AddFavoriteGame(Game001);
    profile.CountGame(false);
    ASSERT_EQ(Sync(), kSuccess);
    // Keeps the agreed document but drops the entity's version, which leaves the numbers of sends
    // as the only evidence.
    TezBCAgreedCopy::Keep(TezBCEntityType::UserInfo, TezBCAgreedCopy::Load(TezBCEntityType::UserInfo).value(),
                          std::nullopt);
    TezUserInfoModel older = Cloud<TezUserInfoModel>("UserInfo");
    ASSERT_EQ(older.favoriteGames, std::set{Game001}) << name;
    older.favoriteGames.clear();
    older.totalIndividualGamesPlayed = 0;
    older.countedOn = std::vector<TezDeviceCounts>();
    older.sentBy = sends(SendsOf(older.sentBy, device));
    Replace("UserInfo", CompressObject(older));
    ASSERT_EQ(Sync(), kSuccess);
    for (const TezUserInfoModel& side : {profile.model, Cloud<TezUserInfoModel>("UserInfo")}) {
      EXPECT_EQ(side.favoriteGames.contains(Game001), wentBack) << name;
      // The game stays counted in all cases, even where the favourite goes, because taking away a
      // favourite does not undo a game played.
      EXPECT_EQ(side.totalIndividualGamesPlayed, 1) << name;
    }
  }
}

// Without an agreed version the newer document wins whole; where that is the device's, it still holds the numbers of
// the other devices' sends, so that none of them takes the account for one that lost its stores.
TEST_F(MergeTest, ADocumentThatWinsWholeKeepsTheOtherDevicesSends) {
  TezUserInfoModel other = Cloud<TezUserInfoModel>("UserInfo");
  other.sentBy.push_back({"other", 7});
  Replace("UserInfo", CompressObject(other));
  TezBCAgreedCopy::Forget();
  // Makes the device's next change clearly later than the account's document, so that the device's
  // side wins whole.
  engine->clock.Advance(60);
  TezUserInfo::Instance().AddFavoriteGame(Game001);
  ASSERT_EQ(Sync(), kSuccess);
  for (const TezUserInfoModel& side : {TezUserInfo::Instance().model, Cloud<TezUserInfoModel>("UserInfo")}) {
    EXPECT_THAT(side.favoriteGames, ElementsAre(Game001));
    // The 7 was only in the account's document, the one that lost, so it must have been carried
    // over into the winner.
    EXPECT_EQ(SendsOf(side.sentBy, "other"), 7);
    EXPECT_GT(SendsOf(side.sentBy, ThisDevice()), 0);
  }
}

// Sending returns the function to call once the account acknowledges the store, and only that call
// keeps the copy and its version. Forget has to cancel those already handed out, or a late reply
// would bring back a copy from before it.
TEST_F(MergeTest, AnAcknowledgementThatArrivesAfterTheCopiesWereForgottenKeepsNothing) {
  using enum TezBCEntityType;
  const TezBCAgreedCopy::EntityVersion heldAt{"e1", 4, "00000000000000a1"};
  const auto late = TezBCAgreedCopy::Sending(UserInfo, "{}", "00000000000000a1");
  TezBCAgreedCopy::Forget();
  late(heldAt);
  EXPECT_FALSE(TezBCAgreedCopy::Load(UserInfo));
  EXPECT_FALSE(TezBCAgreedCopy::LoadVersion(UserInfo));
  // The same send without a Forget in between is kept, which shows that the late one was refused
  // for its timing and not for its contents.
  TezBCAgreedCopy::Sending(UserInfo, "{}", "00000000000000a1")(heldAt);
  EXPECT_EQ(TezBCAgreedCopy::Load(UserInfo), "{}");
  EXPECT_EQ(TezBCAgreedCopy::LoadVersion(UserInfo), heldAt);
  TezBCAgreedCopy::Forget();
  EXPECT_FALSE(TezBCAgreedCopy::LoadVersion(UserInfo));
}

TEST_F(MergeTest, TheFirstOnboardingAnswersWinAndUndatedOnesNever) {
  using enum TezOnboardingState;
  using Stamp = std::optional<UtcTime>;
  const auto document = [](TezOnboardingState mark, Stamp stamp) {
    TezOnboardingModel model;
    model.state = mark;
    model.updatedAt = stamp;
    return model;
  };
  // `a` always goes with Game1Complete and `b` with Game2Complete. The earlier stamp wins, unlike
  // in the other documents, and a missing stamp loses to a present one on either side.
  const struct {
    Stamp a, b;
    TezOnboardingState winner;
  } cases[] = {{kStart, kStart + 1s, Game1Complete},
               {kStart + 1s, kStart, Game2Complete},
               {kStart, {}, Game1Complete},
               {{}, kStart, Game2Complete}};
  // The same rule is tried between device and account, and between two entities of the account. In
  // the second run the device gets an empty model, so that neither answer comes from it.
  for (const bool asDuplicate : {false, true}) {
    for (const auto& [a, b, winner] : cases) {
      Replace("OnboardingModel", CompressObject(document(Game2Complete, b)));
      if (asDuplicate) AddDuplicate("OnboardingModel", CompressObject(document(Game1Complete, a)));
      TezOnboardingController::Instance()->ResetModel(asDuplicate ? TezOnboardingModel() : document(Game1Complete, a));
      ASSERT_EQ(Sync(), kSuccess);
      EXPECT_EQ(TezOnboardingController::Instance()->model.state, winner);
      EXPECT_EQ(Cloud<TezOnboardingModel>("OnboardingModel").state, winner);
    }
  }
}

TEST_F(MergeTest, ScoresAreUnitedAndTrimmedToTheNewestFifty) {
  Replace("Scores", Row(1));
  // These 49 rows and the older one in the account make exactly 50, so nothing is trimmed yet and
  // the 1 is still last.
  for (int score = 101; score <= 149; ++score) Play(Game001, score, 1);
  ASSERT_EQ(Sync(), kSuccess);
  EXPECT_EQ(Scores(Game001).back(), 1);
  // A sync that finds nothing new must not store again, which would raise the version.
  const Json version = Entities("Scores").at(0)["version"];
  ASSERT_EQ(Sync(), kSuccess);
  EXPECT_EQ(Entities("Scores").at(0)["version"], version);

  Play(Game001, 150, 1);
  ASSERT_EQ(Sync(), kSuccess);
  // The 51st row pushes out the oldest, the 1, on both sides, and the last one is now 101.
  EXPECT_EQ(Scores(Game001).size(), 50U);
  EXPECT_EQ(Scores(Game001).back(), 101);
  EXPECT_EQ(CloudScores(), Scores(Game001));
}

TEST_F(MergeTest, ABrokenStreakPurgesOnlyTheDaysThatTheCloudHolds) {
  const auto day = [](int ago) { return DBTraining{kStart - 24h * ago}; };
  DBTraining::Insert(std::vector{day(5)});
  ASSERT_EQ(Sync(), kSuccess);
  ASSERT_EQ(Sync(), kSuccess);
  // Last Saturday, offline.
  DBTraining::Insert(std::vector{day(4)});
  // Working out the streak is also what purges: day(5), which the account holds, goes from the
  // device, while day(4), which exists nowhere else, stays.
  EXPECT_EQ(DBTraining::CalculateStreak(), 0);
  EXPECT_THAT(DBTraining::Data(), ElementsAre(day(4)));

  AddDuplicate("Trainings", CompressObject(std::vector{day(3), day(2), day(1)}));
  ASSERT_EQ(Sync(), kSuccess);
  // Days 5 to 1 are complete again: day(5) comes back from the account, day(4) was kept here, and
  // the other three come from the duplicate.
  EXPECT_EQ(DBTraining::CalculateStreak(), 5);
}

TEST_F(MergeTest, UnreadableDataIsOverwrittenAndUnknownTypesAreLeftAlone) {
  Play(Game001, 100, 5);
  AddDuplicate("Stickers", "shiny");
  // Text that is no Base64, compressed JSON that breaks off, a compressed empty array, and a
  // number where a string belongs. Whichever it is, the device's row has to reach the account.
  for (const Json& rubbish : {Json("not Base64!"), Json(Compress("{")), Json(Compress("[]")), Json(7)}) {
    Replace("Scores", rubbish);
    ASSERT_EQ(Sync(), kSuccess);
    EXPECT_THAT(CloudScores(), ElementsAre(100));
  }
  EXPECT_EQ(Entities("Stickers").size(), 1U);
}

TEST_F(MergeTest, DuplicatesAreFoldedIntoOneEntity) {
  Replace("Scores", Row(1));
  AddDuplicate("Scores", Row(2));
  AddDuplicate("Scores", "rubbish");
  Replace("TrainingData", Levels(9, kStart));
  // This entity is stored later but its document is an hour older. The document's own stamp
  // decides, so the level stays 9.
  AddDuplicate("TrainingData", Levels(4, kStart - 1h));
  ASSERT_EQ(Sync(), kSuccess);
  EXPECT_THAT(CloudScores(), UnorderedElementsAre(1, 2));
  EXPECT_THAT(Scores(Game001), ElementsAre(1, 2));
  EXPECT_EQ(Cloud<TezTrainingDataModel>("TrainingData").difficultyData[Game001], 9);
}

TEST_F(MergeTest, ADuplicateStaysUntilItsRowsAreStoredElsewhere) {
  Replace("Scores", Row(1));
  AddDuplicate("Scores", Row(2));
  // Wrapped in "data" as in the service's reply, because SyncResponse gets it in place of a fresh
  // read.
  const TezSuccessData staleState(Json{{"data", Call("user/state")}}.dump());
  // Changes the duplicate after the state was read, so its version there is out of date. Row(3) is
  // unknown to the merge and would be lost if the duplicate were deleted now.
  Put(Entities("Scores").back(), Row(3));
  EXPECT_EQ(Await([&](const auto& action) { TezBCEntityUtility::Instance()->SyncResponse(staleState, action); }),
            Ending(Reason::EntityChanged));
  EXPECT_EQ(Entities("Scores").size(), 2U);
}

TEST_F(MergeTest, WhatAnotherDeviceStoresDuringASyncIsKept) {
  Play(Game001, 100, 5);
  // The merge starts from a state without Row(1). The sync must still succeed, with both rows in
  // the account and not just those it had read.
  EXPECT_EQ(SyncInterrupted([&] { Replace("Scores", Row(1)); }), kSuccess);
  EXPECT_THAT(CloudScores(), ElementsAre(100, 1));
}

TEST_F(MergeTest, RowsThatTheDiskRefusesAreNotLostFromTheCloud) {
  Play(Game001, 100, 5);
  ASSERT_EQ(Sync(), kSuccess);
  Replace("Scores", Row(1));
  // The disk is full only for the step in which the merge runs, and has room again when this
  // returns.
  const auto mergeOnAFullDisk = [&] {
    const FullDisk fullDisk;
    Step();
  };
  EXPECT_EQ(SyncInterrupted(mergeOnAFullDisk), Failure(TezErrorType::Unknown));
  // The device could not save the account's row, so the failed sync must leave the account as it
  // was. The next one, with room on the disk, unites both rows.
  EXPECT_THAT(CloudScores(), ElementsAre(1));
  EXPECT_EQ(Sync(), kSuccess);
  EXPECT_THAT(CloudScores(), ElementsAre(100, 1));
}

// Taking in the account's training document fails, as when the database that a listener reads cannot be opened.
TEST_F(MergeTest, AMergeThatFailsToTakeInTheAccountsDocumentKeepsNothingOfItAndTheNextSyncDoes) {
  Play(Game001, 100, 5);
  ASSERT_EQ(Sync(), kSuccess);
  TezTrainingDataModel other = Cloud<TezTrainingDataModel>("TrainingData");
  other.difficultyData[Game009] = 9;
  other.Updated();
  Replace("TrainingData", CompressObject(other));
  const std::optional<std::string> agreed = TezBCAgreedCopy::Load(TezBCEntityType::TrainingData);
  bool failing = true;
  // The exception comes out of the event while the document is being taken in, so it strikes in
  // the middle of the merge.
  Spawn<Component>().Listen(TezEvent::UI_UPDATED, [&] {
    if (failing) throw std::runtime_error("the scores database cannot be opened");
  });
  EXPECT_EQ(Sync(), Failure(TezErrorType::Unknown));
  // Had the agreed copy moved on, the next merge would take the level missing on the device for a
  // change made here, and could drop it from the account.
  EXPECT_EQ(TezBCAgreedCopy::Load(TezBCEntityType::TrainingData), agreed);
  // A game without an entry is at level 1, so neither the model in memory nor, below, the saved
  // one has kept anything of the failed merge.
  EXPECT_EQ(Training().GetDifficulty(Game009), 1);
  EXPECT_EQ(TezTrainingDataModel::Load().difficultyData.count(Game009), 0U);

  failing = false;
  ASSERT_EQ(Sync(), kSuccess);
  for (const TezTrainingDataModel& side : {Training().model, Cloud<TezTrainingDataModel>("TrainingData")}) {
    EXPECT_THAT(side.difficultyData, testing::IsSupersetOf({std::pair(Game001, 5), std::pair(Game009, 9)}));
  }
}

TEST_F(MergeTest, LoggingInToAnotherProfileTakesItsLevelsAndCounters) {
  Play(Game001, 100, 30);
  TezUserInfo::Instance().AddFavoriteGame(Game030);
  ASSERT_EQ(SignOut(), kSuccess);
  // The agreed copies belong to the account just left; merging another profile against them would
  // mistake differences between players for changes.
  EXPECT_FALSE(TezBCAgreedCopy::Load(TezBCEntityType::TrainingData) ||
               TezBCAgreedCopy::Load(TezBCEntityType::UserInfo));
  ASSERT_EQ(SignUpAnonymously(), kSuccess);
  Play(Game001, 7, 2);
  TezUserInfo::Instance().AddFavoriteGame(Game002);

  ASSERT_EQ(SignIn(kAda), kSuccess);
  // The guest's level 2 and favourite were made later, yet Ada's own values replace them whole and
  // are not mixed with them.
  EXPECT_EQ(Training().GetDifficulty(Game001), 30);
  EXPECT_THAT(TezUserInfo::Instance().model.favoriteGames, ElementsAre(Game030));
  EXPECT_EQ(Cloud<TezTrainingDataModel>("TrainingData").difficultyData[Game001], 30);

  // Signing in again to the same account must not discard progress: the new level 31 goes up
  // instead of being replaced by the account's 30.
  Play(Game001, 200, 31);
  ASSERT_EQ(SignIn(kAda), kSuccess);
  EXPECT_EQ(Cloud<TezTrainingDataModel>("TrainingData").difficultyData[Game001], 31);
}

// Both sides have changed since they last agreed: this device reached a level and chose a favourite, another device
// others. The game syncs in a child process, which dies as it commits its so-manyth change to the preferences.
class MergeKillTest : public MergeTest {
 protected:
  void SetUp() override {
    MergeTest::SetUp();
    Play(Game001, 100, 5);
    ASSERT_EQ(Sync(), kSuccess);
    TezTrainingDataModel training = Cloud<TezTrainingDataModel>("TrainingData");
    training.difficultyData[Game009] = 9;
    training.Updated();
    TezUserInfoModel profile = Cloud<TezUserInfoModel>("UserInfo");
    profile.favoriteGames.insert(Game010);
    profile.Updated();
    Replace("TrainingData", CompressObject(training));
    Replace("UserInfo", CompressObject(profile));
    Play(Game002, 100, 7);
    TezUserInfo::Instance().AddFavoriteGame(Game004);
    resumeAt = UtcNow() + 1min;
    // The game must be closed before its folder is copied, so that nothing writes to the files
    // meanwhile. The copy lies beside the folder, as a recursive copy cannot go into its own
    // source.
    engine.reset();
    prepared = scratch.path.parent_path() / (scratch.path.filename().string() + "-prepared");
    std::filesystem::copy(scratch.path, prepared, std::filesystem::copy_options::recursive);
  }

  void TearDown() override { std::filesystem::remove_all(prepared); }

  // False when the sync ended before that change.
  bool SyncAndDieAtChange(int change) {
    // Copying overwrites files but removes none. A write-ahead log left by a killed child would
    // otherwise be replayed by SQLite on top of the restored database.
    std::filesystem::remove_all(scratch.path / "preferences.db-wal");
    for (const auto& entry : std::filesystem::directory_iterator(prepared)) {
      std::filesystem::copy(
          entry.path(), scratch.path / entry.path().filename(),
          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    }
    // No engine runs in the parent at this point, which matters because a forked child keeps only
    // the thread that called fork.
    const pid_t child = fork();
    if (child == 0) {
      KillAfterCommit::Install();
      Start();
      // Armed only after the start, so that changes made while starting are not counted and number
      // 1 is the first of the sync.
      KillAfterCommit::Arm("preferences.db", change);
      // _exit leaves without running the exit handlers and static destructors that the child
      // inherited from the test program.
      _exit(Sync() == kSuccess ? EXIT_SUCCESS : EXIT_FAILURE);
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) || (WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS)) << change;
    return WIFSIGNALED(status);
  }

  // The same time and seed at each start let every run begin alike, so that successive change
  // numbers walk through the same sync.
  void Start() { engine.emplace(Engine::Options{.dataDir = scratch.path, .steppedFrom = resumeAt, .seed = 2}); }

  std::filesystem::path prepared;
  UtcTime resumeAt;
};

TEST_F(MergeKillTest, AKillAtAnyChangeOfASyncLosesNeitherSidesProgress) {
  int change = 1;
  // Each round kills one change later, until a child finishes its sync unharmed. If a sync makes
  // five changes, rounds 1 to 5 are killed, the sixth child finishes, and 5 is recorded.
  for (; change < 100 && SyncAndDieAtChange(change) && !HasFailure(); ++change) {
    Start();
    ASSERT_EQ(Sync(), kSuccess) << change;
    for (const TezTrainingDataModel& side : {Training().model, Cloud<TezTrainingDataModel>("TrainingData")}) {
      EXPECT_THAT(side.difficultyData, testing::IsSupersetOf({std::pair(Game002, 7), std::pair(Game009, 9)}))
          << "killed at change " << change;
    }
    for (const TezUserInfoModel& side : {TezUserInfo::Instance().model, Cloud<TezUserInfoModel>("UserInfo")}) {
      EXPECT_THAT(side.favoriteGames, testing::IsSupersetOf({Game004, Game010})) << "killed at change " << change;
    }
    // The next round restores the folder and forks, and both need the engine to be gone.
    engine.reset();
  }
  RecordProperty("changes", change - 1);
  // One kill alone would leave `change` at 2, so passing takes at least two.
  EXPECT_GT(change, 2) << "no change of the sync was killed";
}

TEST_F(MergeTest, QuittingWaitsUntilTheProgressIsStored) {
  Play(Game001, 100, 5);
  Application::Instance().RequestQuit();
  // The test never calls Sync, so the score can reach the account only by what the game does
  // itself before it lets the quit through.
  EXPECT_TRUE(RunUntil([] { return !Application::Instance().IsQuitHeld(); }, 1));
  EXPECT_TRUE(Global<BackgroundWork>().IsIdle());
  EXPECT_THAT(CloudScores(), ElementsAre(100));
}

}  // namespace
}  // namespace tez
