#include <algorithm>

#include "ServerFixture.h"
#include "data/cloud/TezBCAgreedCopy.h"
#include "data/database/DBTraining.h"
#include "data/models/TezUserInfo.h"

namespace tez {
namespace {

using namespace std::chrono_literals;

// What the profile counts, as the statistics show it.
struct Counts {
  int daysTrained = 0;
  int trainingGames = 0;
  int gamesAlone = 0;
  std::size_t trainingDays = 0;

  bool operator==(const Counts&) const = default;
  friend std::ostream& operator<<(std::ostream& out, const Counts& counts) {
    return out << counts.daysTrained << " days, " << counts.trainingGames << " in training, " << counts.gamesAlone
               << " alone, " << counts.trainingDays << " training rows";
  }

  static Counts OfThisDevice() {
    const TezUserInfoModel& profile = TezUserInfo::Instance().model;
    return {profile.totalDaysTrained, profile.totalTrainingGamesPlayed, profile.totalIndividualGamesPlayed,
            DBTraining::Data().size()};
  }
};

// A phone, a tablet and a laptop on one account and one server, whose clocks disagree by an hour either way.
class ThreeDevicesTest : public ServerFixture {
 protected:
  static constexpr int kDevices = 3;

  void SetUp() override {
    Serve();
    SwitchTo(0);
    ASSERT_EQ(SignUp(kAda), kSuccess);
    for (const int device : {1, 2}) {
      SwitchTo(device);
      ASSERT_EQ(SignIn(kAda), kSuccess);
    }
  }

  void SwitchTo(int device) {
    static const std::pair<const char*, std::chrono::seconds> kNames[kDevices] = {
        {"phone", 0s}, {"tablet", -1h}, {"laptop", 1h}};
    SwitchOn(kNames[device].first, kNames[device].second);
  }

  // Plays so many games alone, and today's training if asked, counting the games in `played`.
  static void PlayOffline(int gamesAlone, bool train, Counts& played) {
    for (int game = 0; game < gamesAlone; ++game) TezUserInfo::Instance().CountGame(false);
    played.gamesAlone += gamesAlone;
    if (!train) return;
    TrainToday();
    played.trainingGames += 6;
  }

  // One more day on which the training was finished, on however many devices.
  static void CountADay(Counts& played) {
    ++played.daysTrained;
    ++played.trainingDays;
  }

  // Syncs, and then forgets that the account acknowledged the profile, as when its reply never came: the device holds
  // the version that it had agreed on before, and notes what it sent. The account must not have changed since this
  // device last synced, so that the version agreed before is also the one that the account held.
  Ending SyncLosingTheReply() {
    const std::optional<std::string> before = TezBCAgreedCopy::Load(TezBCEntityType::UserInfo);
    const Ending ending = Sync();
    const std::optional<std::string> sent = TezBCAgreedCopy::Load(TezBCEntityType::UserInfo);
    EXPECT_TRUE(before && sent && before != sent) << "nothing was stored";
    if (before && sent) {
      TezBCAgreedCopy::Keep(TezBCEntityType::UserInfo, *before);
      TezBCAgreedCopy::Sending(TezBCEntityType::UserInfo, *sent);
    }
    return ending;
  }

  // Each device in turn syncs and then holds what was played.
  void ExpectEveryDeviceHolds(const Counts& played) {
    for (int device = 0; device < kDevices; ++device) {
      SwitchTo(device);
      EXPECT_EQ(Sync(), kSuccess);
      EXPECT_EQ(Counts::OfThisDevice(), played) << "device " << device;
    }
  }
};

TEST_F(ThreeDevicesTest, EveryDeviceCountsWhatWasPlayedInWhateverOrderTheySync) {
  std::vector<int> order = {0, 1, 2};
  Counts played;
  do {
    // A day later, the phone and the tablet train that day, and each plays alone.
    SwitchTo(0);
    engine->clock.Advance(24 * 3600);
    for (int device = 0; device < kDevices; ++device) {
      SwitchTo(device);
      PlayOffline(device + 1, device < 2, played);
    }
    CountADay(played);
    for (int round = 0; round < 2; ++round) {
      for (const int device : order) {
        SwitchTo(device);
        EXPECT_EQ(Sync(), kSuccess) << "device " << device;
      }
    }
    for (const int device : order) {
      SwitchTo(device);
      EXPECT_EQ(Counts::OfThisDevice(), played)
          << "device " << device << " of the order " << order[0] << order[1] << order[2];
    }
  } while (std::ranges::next_permutation(order).found);
  EXPECT_EQ(played, (Counts{6, 72, 36, 6}));
}

TEST_F(ThreeDevicesTest, AStoreWhoseReplyWasLostCountsOnceWhateverTheOthersStoreMeanwhile) {
  Counts played;
  SwitchTo(0);
  ASSERT_EQ(Sync(), kSuccess);
  PlayOffline(2, true, played);
  ASSERT_EQ(SyncLosingTheReply(), kSuccess);
  for (const int device : {1, 2}) {
    SwitchTo(device);
    PlayOffline(1, device == 1, played);
    ASSERT_EQ(Sync(), kSuccess);
  }
  SwitchTo(0);
  PlayOffline(1, false, played);
  ASSERT_EQ(Sync(), kSuccess);
  CountADay(played);
  EXPECT_EQ(Counts::OfThisDevice(), played);
  ExpectEveryDeviceHolds(played);
}

}  // namespace
}  // namespace tez
