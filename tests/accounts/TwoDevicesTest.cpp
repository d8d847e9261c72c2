#include <nlohmann/json.hpp>

#include "ServerFixture.h"
#include "core/Json.h"
#include "data/cloud/TezBCAgreedCopy.h"
#include "data/cloud/TezBCEntityUtility.h"
#include "data/database/DBTraining.h"
#include "data/models/TezUserInfo.h"
#include "platform/online/BrainCloudWrapper.h"
#include "platform/scene/Worker.h"
#include "service/Protocol.h"

namespace tez {
namespace {

using namespace std::chrono_literals;
using enum TezGameType;
using testing::ElementsAre;
using testing::SizeIs;

// What a player would compare between the two devices.
struct Progress {
  std::map<TezGameType, int> levels;
  TezUserInfoModel profile;
  std::size_t trainingDays = 0;
  std::string todaysGames;
  TezTrainingState trainingState = TezTrainingState::Game1;

  static Progress OfThisDevice() {
    const TezTrainingDataModel& training = TrainingDataManager::Instance()->model;
    return {training.difficultyData, TezUserInfo::Instance().model, DBTraining::Data().size(),
            SerializeObject(training.todaysGames), training.state};
  }

  // From what the account holds of each kind.
  static Progress OfTheAccount(const std::map<std::string, std::string>& held) {
    const auto read = [&](const char* kind) { return held.contains(kind) ? held.at(kind) : ""; };
    const auto training =
        DeserializeObject<TezTrainingDataModel>(read("TrainingData")).value_or(TezTrainingDataModel());
    const auto days = nlohmann::json::parse(read("Trainings"), nullptr, false);
    return {training.difficultyData, DeserializeObject<TezUserInfoModel>(read("UserInfo")).value_or(TezUserInfoModel()),
            days.is_array() ? days.size() : 0, SerializeObject(training.todaysGames), training.state};
  }
};

// A phone and a tablet on one account and one server. The parameter is how far the tablet's clock is off.
class TwoDevicesTest : public ServerFixture, public testing::WithParamInterface<std::chrono::seconds> {
 protected:
  void SetUp() override {
    Serve();
    SwitchOn("phone");
    ASSERT_EQ(SignUp(kAda), kSuccess);
    Play(Game005, 100, 8);
    Profile().AddFavoriteGame(Game005);
    Profile().AddFavoriteGame(Game006);
    ASSERT_EQ(Sync(), kSuccess);
    SwitchOnTablet();
    ASSERT_EQ(SignIn(kAda), kSuccess);
    ASSERT_EQ(Training().GetDifficulty(Game005), 8);
  }

  static TezUserInfo& Profile() { return TezUserInfo::Instance(); }

  void SwitchOnTablet() { SwitchOn("tablet", GetParam()); }

  // As the game host counts a game played outside the training.
  static void CountGameAlone() { Profile().CountGame(false); }

  void LoseAReplyAndUndoItsChangesOnTheTablet(bool storeIdsKept);

  // Syncs each device in turn, then each again, and returns what each holds then, and then what the account holds.
  std::vector<Progress> SyncBoth() {
    std::vector<Progress> progress;
    for (int round = 0; round < 2; ++round) {
      for (const bool phone : {true, false}) {
        phone ? SwitchOn("phone") : SwitchOnTablet();
        EXPECT_EQ(Sync(), kSuccess);
        if (round == 1) progress.push_back(Progress::OfThisDevice());
      }
    }
    progress.push_back(Progress::OfTheAccount(AccountHolds()));
    return progress;
  }
};

// Half an hour apart, so that the tablet's clock an hour behind dates its changes before the phone's.
TEST_P(TwoDevicesTest, WhatEachDeviceDidOfflineIsUnited) {
  SwitchOn("phone");
  TrainToday();
  engine->clock.Advance(24 * 3600);
  Play(Game001, 100, 20);
  Profile().AddFavoriteGame(Game011);
  Profile().RemoveFavoriteGame(Game006);
  CountGameAlone();

  engine->clock.Advance(30 * 60);
  SwitchOnTablet();
  Play(Game002, 100, 30);
  Play(Game005, 100, 6);
  Profile().AddFavoriteGame(Game022);
  Profile().NextSorting();
  TrainToday();
  CountGameAlone();
  CountGameAlone();

  const std::vector<Progress> devices = SyncBoth();
  for (const Progress& device : devices) {
    EXPECT_THAT(device.levels,
                testing::IsSupersetOf({std::pair(Game001, 20), std::pair(Game002, 30), std::pair(Game005, 6)}));
    EXPECT_THAT(device.profile.favoriteGames, ElementsAre(Game005, Game011, Game022));
    EXPECT_EQ(device.profile.totalDaysTrained, 2);
    EXPECT_EQ(device.profile.totalTrainingGamesPlayed, 12);
    EXPECT_EQ(device.profile.totalIndividualGamesPlayed, 3);
    EXPECT_EQ(device.profile.gameSortingType, TezGameSortingType::Difficulty);
    EXPECT_EQ(device.trainingDays, 2U);
  }
  // Today's training is the one changed last, by whichever clock.
  EXPECT_EQ(devices[0].todaysGames, devices[1].todaysGames);
  EXPECT_EQ(devices[0].trainingState, devices[1].trainingState);
}

TEST_P(TwoDevicesTest, ADayTrainedOnBothDevicesCountsOnce) {
  SwitchOn("phone");
  TrainToday();
  SwitchOnTablet();
  TrainToday();
  CountGameAlone();
  for (const Progress& device : SyncBoth()) {
    EXPECT_EQ(device.trainingDays, 1U);
    EXPECT_EQ(device.profile.totalDaysTrained, 1);
    EXPECT_EQ(device.profile.totalTrainingGamesPlayed, 12);
    EXPECT_EQ(device.profile.totalIndividualGamesPlayed, 1);
  }
}

// An hour and a half apart, so that the tablet's choice is the later by either clock.
TEST_P(TwoDevicesTest, TheSortChosenLastWinsWhateverTheOtherDeviceWritesAfter) {
  using enum TezGameSortingType;
  using enum TezGameSortingOption;
  const auto sortBy = [](TezGameSortingType type, TezGameSortingOption option) {
    while (Profile().model.gameSortingType != type || Profile().model.gameSortingOption != option) {
      Profile().NextSorting();
    }
  };
  SwitchOn("phone");
  sortBy(Name, Ascending);
  engine->clock.Advance(90 * 60);
  SwitchOnTablet();
  sortBy(Name, Desending);
  engine->clock.Advance(90 * 60);
  SwitchOn("phone");
  Play(Game001, 100, 3);
  CountGameAlone();
  for (const Progress& device : SyncBoth()) {
    EXPECT_EQ(device.profile.gameSortingType, Name);
    EXPECT_EQ(device.profile.gameSortingOption, Desending);
    EXPECT_EQ(device.profile.totalIndividualGamesPlayed, 1);
    EXPECT_EQ(device.levels.at(Game001), 3);
  }
}

// The phone's store went through though its reply was lost; then the tablet undid the phone's changes. The server
// names the phone's store among the entity's last, or, as one of the former version, names none, and then the numbers
// of the sends tell.
TEST_P(TwoDevicesTest, AStoreWhoseReplyWasLostIsNoChangeOfItsOwnOnceAnotherDeviceStoredOverIt) {
  LoseAReplyAndUndoItsChangesOnTheTablet(true);
}

TEST_P(TwoDevicesTest, AStoreWhoseReplyWasLostIsKnownByItsNumberWhereTheServerKeepsNoIds) {
  LoseAReplyAndUndoItsChangesOnTheTablet(false);
}

void TwoDevicesTest::LoseAReplyAndUndoItsChangesOnTheTablet(bool storeIdsKept) {
  SwitchOn("phone");
  Play(Game001, 100, 20);
  Profile().RemoveFavoriteGame(Game006);
  ASSERT_EQ(SyncLosingTheReplies(storeIdsKept), kSuccess);
  SwitchOnTablet();
  ASSERT_EQ(Sync(), kSuccess);
  Play(Game001, 100, 5);
  Profile().AddFavoriteGame(Game006);
  Profile().RemoveFavoriteGame(Game005);
  ASSERT_EQ(Sync(), kSuccess);
  SwitchOn("phone");
  Profile().AddFavoriteGame(Game030);
  for (const Progress& device : SyncBoth()) {
    EXPECT_EQ(device.levels.at(Game001), 5);
    EXPECT_THAT(device.profile.favoriteGames, ElementsAre(Game006, Game030));
  }
}

// On a new day, before either device has stamped a training: the phone plays a training game, and the tablet, which
// picked its own games at midnight, changes a level later by its clock.
TEST_P(TwoDevicesTest, ATrainingWithAGamePlayedBeatsAnUntouchedPickOfTheSameDay) {
  SwitchOn("phone");
  engine->clock.Advance(24 * 3600);
  Training().ResetTraining();
  Training().CalculateNextState();
  Profile().CountGame(true);
  const std::string played = SerializeObject(Training().model.todaysGames);
  engine->clock.Advance(2 * 3600);
  SwitchOnTablet();
  Training().ResetTraining();
  ASSERT_NE(SerializeObject(Training().model.todaysGames), played);
  Play(Game002, 100, 9);
  CountGameAlone();
  for (const Progress& device : SyncBoth()) {
    EXPECT_EQ(device.todaysGames, played);
    EXPECT_EQ(device.trainingState, TezTrainingState::Game2);
    EXPECT_EQ(device.levels.at(Game002), 9);
  }
}

// On a new day the phone plays a training game; the tablet, which still holds the day before's untouched pick, changes
// a level later by its clock and syncs first.
TEST_P(TwoDevicesTest, APlayedTrainingOfANewDayBeatsAnUntouchedPickOfTheDayBefore) {
  SwitchOn("phone");
  engine->clock.Advance(24 * 3600);
  Training().ResetTraining();
  Training().CalculateNextState();
  Profile().CountGame(true);
  const std::string played = SerializeObject(Training().model.todaysGames);
  engine->clock.Advance(2 * 3600);
  SwitchOnTablet();
  ASSERT_NE(SerializeObject(Training().model.todaysGames), played);
  Play(Game002, 100, 9);
  ASSERT_EQ(Sync(), kSuccess);
  for (const Progress& holder : SyncBoth()) {
    EXPECT_EQ(holder.todaysGames, played);
    EXPECT_EQ(holder.trainingState, TezTrainingState::Game2);
    EXPECT_EQ(holder.levels.at(Game002), 9);
  }
}

// The tablet chooses another order; later the phone presses round to the order that it began with.
TEST_P(TwoDevicesTest, ThePlayersLastPressOfTheSortButtonWinsEvenWhereItComesBackToAnEarlierOrder) {
  SwitchOn("phone");
  engine->clock.Advance(90 * 60);
  SwitchOnTablet();
  Profile().NextSorting();
  ASSERT_EQ(Sync(), kSuccess);
  engine->clock.Advance(90 * 60);
  SwitchOn("phone");
  const TezUserInfoModel before = Profile().model;
  do {
    Profile().NextSorting();
  } while (Profile().model.gameSortingType != before.gameSortingType ||
           Profile().model.gameSortingOption != before.gameSortingOption);
  for (const Progress& device : SyncBoth()) {
    EXPECT_EQ(device.profile.gameSortingType, before.gameSortingType);
    EXPECT_EQ(device.profile.gameSortingOption, before.gameSortingOption);
  }
}

TEST_P(TwoDevicesTest, LoggingBackInAndStartingChangeNoStampAndStoreNothing) {
  // As the menu starts.
  const auto start = [] {
    Training().MigrateToDBTraining();
    Training().ResetTraining();
    Training().CheckRecalculateLevels();
  };
  SwitchOn("phone");
  start();
  ASSERT_EQ(Sync(), kSuccess);
  SwitchOnTablet();
  ASSERT_EQ(SignOut(), kSuccess);
  ASSERT_EQ(SignIn(kAda), kSuccess);
  const std::string training = Training().model.ToString();
  const std::string profile = Profile().model.ToString();
  start();
  EXPECT_EQ(Training().model.ToString(), training);
  EXPECT_EQ(Profile().model.ToString(), profile);
  // The close.
  ASSERT_EQ(Sync(), kSuccess);
  for (const TezBCEntityType type : {TezBCEntityType::TrainingData, TezBCEntityType::UserInfo}) {
    EXPECT_EQ(TezBCAgreedCopy::Load(type), type == TezBCEntityType::UserInfo ? profile : training) << EnumName(type);
  }
}

TEST_P(TwoDevicesTest, AStaleDeviceKeepsTheLevelsThatTheOtherReachedOrLost) {
  SwitchOn("phone");
  for (int game = 3; game <= 12; ++game) Play(static_cast<TezGameType>(game), 100, 25);
  Play(Game005, 100, 2);
  ASSERT_EQ(Sync(), kSuccess);

  engine->clock.Advance(7 * 24 * 3600);
  SwitchOnTablet();
  Play(Game013, 100, 7);
  ASSERT_EQ(Sync(), kSuccess);
  for (int game = 3; game <= 12; ++game) {
    EXPECT_EQ(Training().GetDifficulty(static_cast<TezGameType>(game)), game == 5 ? 2 : 25) << game;
  }
  EXPECT_EQ(Training().GetDifficulty(Game013), 7);

  // The phone falls further, and the tablet has done nothing since.
  SwitchOn("phone");
  ASSERT_EQ(Sync(), kSuccess);
  Play(Game005, 100, 1);
  Play(Game013, 100, 5);
  ASSERT_EQ(Sync(), kSuccess);
  SwitchOnTablet();
  ASSERT_EQ(Sync(), kSuccess);
  EXPECT_EQ(Training().GetDifficulty(Game005), 1);
  EXPECT_EQ(Training().GetDifficulty(Game013), 5);
  EXPECT_EQ(Training().GetDifficulty(Game012), 25);
}

// The operator backs the server up; both devices play and sync; the server is then restored from the backup. Each
// device's copy is what it agreed on with the account before, so without knowing that the account went back it would
// take the older documents as the account's newer ones.
TEST_P(TwoDevicesTest, AServerRestoredFromItsBackupGetsBackAllThatTheDevicesHeld) {
  const std::filesystem::path backup = BackUp("backup.db");
  SwitchOn("phone");
  Play(Game001, 100, 20);
  Profile().AddFavoriteGame(Game011);
  CountGameAlone();
  TrainToday();
  ASSERT_EQ(Sync(), kSuccess);
  SwitchOnTablet();
  Play(Game002, 100, 30);
  CountGameAlone();
  ASSERT_EQ(Sync(), kSuccess);
  const std::string training = SerializeObject(Training().model.todaysGames);

  Restore(backup);
  const auto expect = [&](const std::vector<Progress>& everywhere, int gamesAlone) {
    ASSERT_THAT(everywhere, SizeIs(3));
    for (const Progress& holder : everywhere) {
      EXPECT_THAT(holder.levels,
                  testing::IsSupersetOf({std::pair(Game001, 20), std::pair(Game002, 30), std::pair(Game005, 8)}));
      EXPECT_THAT(holder.profile.favoriteGames, ElementsAre(Game005, Game006, Game011));
      EXPECT_EQ(holder.profile.totalIndividualGamesPlayed, gamesAlone);
      EXPECT_EQ(holder.profile.totalTrainingGamesPlayed, 6);
      EXPECT_EQ(holder.profile.totalDaysTrained, 1);
      EXPECT_EQ(holder.trainingDays, 1U);
      EXPECT_EQ(holder.todaysGames, training);
      EXPECT_EQ(holder.trainingState, TezTrainingState::Done);
    }
  };
  expect(SyncBoth(), 2);
  SwitchOn("phone");
  CountGameAlone();
  expect(SyncBoth(), 3);
}

// The phone has read the account's entities when the server is restored from a backup taken before the phone's last
// store, so the server refuses the phone's next store for its version.
TEST_P(TwoDevicesTest, ASyncThatARestoredServerRefusesGoesOnAndLosesNothing) {
  SwitchOn("phone");
  ASSERT_EQ(Sync(), kSuccess);
  const std::filesystem::path backup = BackUp("backup.db");
  Play(Game001, 100, 20);
  ASSERT_EQ(Sync(), kSuccess);
  Play(Game003, 100, 12);
  const Ending interrupted = Await([&](const auto& action) {
    TezBCEntityUtility::Instance()->Sync(action);
    Global<BackgroundWork>().WaitForResults(std::chrono::minutes(1));
    Restore(backup);
  });
  EXPECT_THAT(interrupted, testing::AnyOf(kSuccess, Ending(Reason::EntityChanged)));
  ASSERT_EQ(Sync(), kSuccess);
  for (const Progress& holder : {Progress::OfThisDevice(), Progress::OfTheAccount(AccountHolds())}) {
    EXPECT_THAT(holder.levels,
                testing::IsSupersetOf({std::pair(Game001, 20), std::pair(Game003, 12), std::pair(Game005, 8)}));
  }
}

// The phone finishes today's training; the tablet, offline, plays the first game of the same training later, by
// either clock.
TEST_P(TwoDevicesTest, AFinishedTrainingStaysFinishedThoughAGameOfItIsPlayedLaterElsewhere) {
  SwitchOn("phone");
  Training().ResetTraining();
  ASSERT_EQ(Sync(), kSuccess);
  SwitchOnTablet();
  ASSERT_EQ(Sync(), kSuccess);
  const std::string training = SerializeObject(Training().model.todaysGames);
  SwitchOn("phone");
  ASSERT_EQ(SerializeObject(Training().model.todaysGames), training);
  TrainToday();
  ASSERT_EQ(Sync(), kSuccess);
  engine->clock.Advance(2 * 3600);
  SwitchOnTablet();
  Training().ResetTraining();
  Training().CalculateNextState();
  Profile().CountGame(true);
  for (const Progress& holder : SyncBoth()) {
    EXPECT_EQ(holder.todaysGames, training);
    EXPECT_EQ(holder.trainingState, TezTrainingState::Done);
    EXPECT_EQ(holder.profile.totalTrainingGamesPlayed, 7);
    EXPECT_EQ(holder.profile.totalDaysTrained, 1);
    EXPECT_EQ(holder.trainingDays, 1U);
  }
}

// The phone reaches a level and adds a favourite; the server is restored from a backup taken before; the tablet then
// changes a level and the sort, and syncs, more times than the server keeps the ids of an entity's stores, before the
// phone syncs again.
TEST_P(TwoDevicesTest, AfterARestoreManyStoresOfOneDeviceLoseNothingOfTheOther) {
  const std::filesystem::path backup = BackUp("backup.db");
  SwitchOn("phone");
  Play(Game001, 100, 20);
  Profile().AddFavoriteGame(Game011);
  ASSERT_EQ(Sync(), kSuccess);
  Restore(backup);
  SwitchOnTablet();
  for (int store = 0; store < 34; ++store) {
    Play(Game002, 100, 2 + store % 2);
    Profile().NextSorting();
    ASSERT_EQ(Sync(), kSuccess);
  }
  const TezUserInfoModel sorted = Profile().model;
  for (const Progress& holder : SyncBoth()) {
    EXPECT_THAT(holder.levels, testing::IsSupersetOf({std::pair(Game001, 20), std::pair(Game002, 3)}));
    EXPECT_THAT(holder.profile.favoriteGames, ElementsAre(Game005, Game006, Game011));
    EXPECT_EQ(holder.profile.gameSortingType, sorted.gameSortingType);
    EXPECT_EQ(holder.profile.gameSortingOption, sorted.gameSortingOption);
  }
}

// Another player's account is made, and the server backed up, before any of their progress was stored. Both devices
// store; after the restore the phone, which had not seen the tablet's store, makes the entities anew.
TEST_P(TwoDevicesTest, ABackupFromBeforeTheFirstStoreGetsBackAllThatTheDevicesHeld) {
  SwitchOn("phone-of-bob");
  bool made = false;
  AuthManager::Client().AuthenticateEmailPassword(kBob.email, kBob.password, true, "",
                                                  {[&](const std::string&) { made = true; }, nullptr});
  Settle();
  ASSERT_TRUE(made);
  ASSERT_THAT(AccountHolds(), testing::IsEmpty());
  const std::filesystem::path backup = BackUp("backup.db");
  ASSERT_EQ(SignIn(kBob), kSuccess);
  Play(Game001, 100, 20);
  ASSERT_EQ(Sync(), kSuccess);
  SwitchOn("tablet-of-bob", GetParam());
  ASSERT_EQ(SignIn(kBob), kSuccess);
  Play(Game002, 100, 30);
  Profile().AddFavoriteGame(Game022);
  ASSERT_EQ(Sync(), kSuccess);
  Restore(backup);
  std::vector<Progress> everywhere;
  for (int round = 0; round < 2; ++round) {
    for (const bool phone : {true, false}) {
      phone ? SwitchOn("phone-of-bob") : SwitchOn("tablet-of-bob", GetParam());
      ASSERT_EQ(Sync(), kSuccess);
      if (round == 1) everywhere.push_back(Progress::OfThisDevice());
    }
  }
  everywhere.push_back(Progress::OfTheAccount(AccountHolds()));
  for (const Progress& holder : everywhere) {
    EXPECT_THAT(holder.levels, testing::IsSupersetOf({std::pair(Game001, 20), std::pair(Game002, 30)}));
    EXPECT_THAT(holder.profile.favoriteGames, ElementsAre(Game022));
  }
}

// One device chooses a sort and syncs; the server is backed up; the other takes it in, chooses another, and both sync;
// the server is restored. The second choice is the last whichever device made it, so whichever clock is behind.
TEST_P(TwoDevicesTest, TheSortChosenLastIsKeptAcrossARestoreWhateverTheClocks) {
  for (const bool phoneFirst : {true, false}) {
    const auto switchTo = [&](bool phone) { phone ? SwitchOn("phone") : SwitchOnTablet(); };
    switchTo(phoneFirst);
    ASSERT_EQ(Sync(), kSuccess);
    Profile().NextSorting();
    ASSERT_EQ(Sync(), kSuccess);
    const std::filesystem::path backup = BackUp("backup.db");
    switchTo(!phoneFirst);
    ASSERT_EQ(Sync(), kSuccess);
    Profile().NextSorting();
    const TezUserInfoModel chosen = Profile().model;
    ASSERT_EQ(Sync(), kSuccess);
    switchTo(phoneFirst);
    ASSERT_EQ(Sync(), kSuccess);
    Restore(backup);
    for (const Progress& holder : SyncBoth()) {
      EXPECT_EQ(holder.profile.gameSortingType, chosen.gameSortingType) << phoneFirst;
      EXPECT_EQ(holder.profile.gameSortingOption, chosen.gameSortingOption) << phoneFirst;
    }
  }
}

// The tablet's clock is a day ahead: the phone plays a game of its day's training and the tablet picks the games of
// its own. Each keeps its own day's, and once each has synced, a sync that changed nothing stores nothing.
TEST_P(TwoDevicesTest, DevicesADayApartStoreNothingOnASyncThatChangedNothing) {
  const auto start = [&](bool phone) {
    phone ? SwitchOn("phone") : SwitchOn("tablet", GetParam() + 24h);
    Training().ResetTraining();
  };
  start(true);
  Training().CalculateNextState();
  Profile().CountGame(true);
  const std::string phones = SerializeObject(Training().model.todaysGames);
  ASSERT_EQ(Sync(), kSuccess);
  start(false);
  const std::string tablets = SerializeObject(Training().model.todaysGames);
  ASSERT_NE(tablets, phones);
  ASSERT_EQ(Sync(), kSuccess);
  start(true);
  ASSERT_EQ(Sync(), kSuccess);
  for (int round = 0; round < 3; ++round) {
    for (const bool phone : {false, true}) {
      const std::map<std::string, std::string> before = LastStoreIds();
      start(phone);
      ASSERT_EQ(Sync(), kSuccess);
      EXPECT_EQ(LastStoreIds(), before) << "round " << round << (phone ? ", phone" : ", tablet");
      EXPECT_EQ(SerializeObject(Training().model.todaysGames), phone ? phones : tablets);
      EXPECT_EQ(Training().model.state, phone ? TezTrainingState::Game2 : TezTrainingState::Game1);
    }
  }
  // A game played is stored once, and the other device keeps its own day.
  start(true);
  Play(Game003, 100, 4);
  ASSERT_EQ(Sync(), kSuccess);
  start(false);
  ASSERT_EQ(Sync(), kSuccess);
  EXPECT_EQ(Training().GetDifficulty(Game003), 4);
  EXPECT_EQ(SerializeObject(Training().model.todaysGames), tablets);
  const std::map<std::string, std::string> settled = LastStoreIds();
  for (const bool phone : {true, false}) {
    start(phone);
    ASSERT_EQ(Sync(), kSuccess);
  }
  EXPECT_EQ(LastStoreIds(), settled);
}

INSTANTIATE_TEST_SUITE_P(Clocks, TwoDevicesTest, testing::Values(0s, -1h),
                         [](const auto& info) { return info.param == 0s ? "Agree" : "TabletAnHourBehind"; });

using BestScoreTest = ServerFixture;

TEST_F(BestScoreTest, OutlivesLaterGamesAndSyncsAndReachesANewDevice) {
  Serve();
  SwitchOn("phone");
  ASSERT_EQ(SignUp(kAda), kSuccess);
  Play(Game001, 9999, 5);
  ASSERT_EQ(Sync(), kSuccess);
  for (int game = 0; game < 60; ++game) Play(Game001, 100 + game, 5);
  for (int sync = 0; sync < 2; ++sync) ASSERT_EQ(Sync(), kSuccess);
  EXPECT_EQ(DBScore::GetHighScore(Game001).value().score, 9999);
  EXPECT_THAT(Scores(Game001), SizeIs(51));

  SwitchOn("laptop");
  ASSERT_EQ(SignIn(kAda), kSuccess);
  EXPECT_EQ(DBScore::GetHighScore(Game001).value().score, 9999);
  EXPECT_THAT(Scores(Game001), SizeIs(51));
  EXPECT_EQ(Scores(Game001).front(), 159);
}

}  // namespace
}  // namespace tez
