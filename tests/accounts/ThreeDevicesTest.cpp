#include <httplib.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "ServerFixture.h"
#include "core/CompressedText.h"
#include "core/Json.h"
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

  // A device of the version before per-device counts and sends, which keeps the profile's totals alone and names no
  // store: it changes the account's documents as `change` says, and stores them in its own form.
  void StoreOnTheFormerVersion(const std::function<void(const std::string& type, nlohmann::json& document)>& change) {
    using nlohmann::json;
    httplib::Client http(server.url);
    const httplib::Headers session{{"Authorization", "Bearer " + User().SessionId()}};
    const auto post = [&](const char* operation, const json& body) {
      const auto reply = http.Post(std::string("/v1/") + operation, session, body.dump(), "application/json");
      EXPECT_TRUE(reply && reply->status == 200) << operation;
      return reply ? json::parse(reply->body)["data"] : json();
    };
    const json state = post("user/state", json::object());
    for (const json& entity : state["entities"]) {
      const std::string type = entity["entityType"];
      if (type != "UserInfo" && type != "TrainingData") continue;
      const std::string key = "kDataObject:" + type;
      json document = json::parse(Decompress(entity["data"][key].get<std::string>()).value());
      change(type, document);
      const std::string former = type == "UserInfo" ? InTheFormerForm(document.dump()) : [&] {
        document.erase("sentBy");
        return document.dump();
      }();
      post("entity/store", {{"entityId", entity["entityId"]},
                            {"entityType", type},
                            {"version", entity["version"]},
                            {"data", {{key, Compress(former)}}}});
    }
  }

  // The former version's device trains a day and plays so many games alone, and adds them to the account's totals,
  // as its merge does.
  void PlayOnTheFormerVersion(int gamesAlone, Counts& played) {
    StoreOnTheFormerVersion([&](const std::string& type, nlohmann::json& profile) {
      if (type != "UserInfo") return;
      profile["totalIndividualGamesPlayed"] = profile["totalIndividualGamesPlayed"].get<int>() + gamesAlone;
      profile["totalTrainingGamesPlayed"] = profile["totalTrainingGamesPlayed"].get<int>() + 6;
      profile["totalDaysTrained"] = profile["totalDaysTrained"].get<int>() + 1;
    });
    played.gamesAlone += gamesAlone;
    played.trainingGames += 6;
    ++played.daysTrained;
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
  ASSERT_EQ(SyncLosingTheReplies(), kSuccess);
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

// The phone's store went through though its reply was lost; then the former version's laptop, which drops the
// numbers of the sends, lowered the phone's level and played a game. The phone knows its store by the id that the
// server keeps beside the entity, and neither takes its own level for a change made meanwhile nor counts its games
// twice.
TEST_F(ThreeDevicesTest, AStoreWhoseReplyWasLostIsKnownThoughTheFormerVersionStoredOverIt) {
  Counts played;
  SwitchTo(0);
  ASSERT_EQ(Sync(), kSuccess);
  Play(TezGameType::Game001, 100, 20);
  PlayOffline(3, false, played);
  ASSERT_EQ(SyncLosingTheReplies(), kSuccess);
  SwitchTo(2);
  StoreOnTheFormerVersion([](const std::string& type, nlohmann::json& document) {
    if (type == "UserInfo") {
      document["totalIndividualGamesPlayed"] = document["totalIndividualGamesPlayed"].get<int>() + 1;
      return;
    }
    TezTrainingDataModel training = DeserializeObject<TezTrainingDataModel>(document.dump()).value();
    EXPECT_EQ(training.difficultyData[TezGameType::Game001], 20);
    training.difficultyData[TezGameType::Game001] = 5;
    document = nlohmann::json::parse(training.ToString());
  });
  ++played.gamesAlone;
  SwitchTo(0);
  ASSERT_EQ(Sync(), kSuccess);
  for (int device = 0; device < kDevices; ++device) {
    SwitchTo(device);
    ASSERT_EQ(Sync(), kSuccess);
    EXPECT_EQ(Counts::OfThisDevice(), played) << "device " << device;
    EXPECT_EQ(Training().GetDifficulty(TezGameType::Game001), 5) << "device " << device;
  }
}

// Each step is a day on which one device trains and plays so many games alone, and then syncs; the former version's
// device is -1. Nothing may be counted twice or lost, neither by a device that takes in the former version's profile
// though it changed nothing, nor by one whose agreed version is older than the one that the former version added to.
TEST_F(ThreeDevicesTest, ADeviceOfTheFormerVersionNeitherDoublesNorDropsACount) {
  constexpr int kFormer = -1;
  const std::vector<std::vector<std::pair<int, int>>> orders = {
      {{0, 5}, {kFormer, 1}, {1, 1}, {0, 1}},
      {{0, 5}, {1, 0}, {kFormer, 1}, {1, 0}, {0, 1}, {1, 1}, {2, 2}},
      {{kFormer, 2}, {2, 3}, {kFormer, 1}, {1, 0}, {0, 1}, {kFormer, 1}, {2, 1}},
  };
  Counts played;
  for (const auto& order : orders) {
    for (const auto& [device, games] : order) {
      SwitchTo(std::max(device, 0));
      engine->clock.Advance(24 * 3600);
      if (device == kFormer) {
        PlayOnTheFormerVersion(games, played);
        continue;
      }
      if (games > 0) {
        PlayOffline(games, true, played);
        ++played.daysTrained;
      }
      ASSERT_EQ(Sync(), kSuccess);
    }
    for (int device = 0; device < kDevices; ++device) {
      SwitchTo(device);
      ASSERT_EQ(Sync(), kSuccess);
      const Counts holds = Counts::OfThisDevice();
      EXPECT_EQ((Counts{holds.daysTrained, holds.trainingGames, holds.gamesAlone}),
                (Counts{played.daysTrained, played.trainingGames, played.gamesAlone}))
          << "device " << device << " after order " << &order - orders.data();
    }
  }
}

// Clocks a day apart: the phone finishes its day; the laptop, a day ahead, picks the games of its own day; the tablet,
// a day behind, plays a game of the training of its day, which beats that untouched pick. The phone, which has changed
// nothing since, does not take the tablet's earlier day for its own, to be thrown away for a new pick of today.
TEST_F(ThreeDevicesTest, AFinishedDayStaysFinishedThoughADeviceADayBehindStoresAGameOfItsOwnDay) {
  SwitchOn("phone");
  engine->clock.Advance(24 * 3600);
  TrainToday();
  ASSERT_EQ(Sync(), kSuccess);
  const std::string finished = SerializeObject(Training().model.todaysGames);
  SwitchOn("laptop", 24h);
  Training().ResetTraining();
  Play(TezGameType::Game005, 100, 9);
  ASSERT_EQ(Sync(), kSuccess);
  SwitchOn("tablet", -24h);
  Training().ResetTraining();
  Training().CalculateNextState();
  TezUserInfo::Instance().CountGame(true);
  ASSERT_EQ(Sync(), kSuccess);
  SwitchOn("phone");
  ASSERT_EQ(Sync(), kSuccess);
  EXPECT_EQ(Training().model.state, TezTrainingState::Done);
  EXPECT_EQ(SerializeObject(Training().model.todaysGames), finished);
  EXPECT_EQ(TezUserInfo::Instance().model.totalTrainingGamesPlayed, 7);
}

}  // namespace
}  // namespace tez
