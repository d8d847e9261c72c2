/*
 * Runs the score table against a real SQLite file in the scratch folder, from the stored form of a
 * row to failed writes and files that cannot be used. Relaunch stands between writing and checking
 * where a test must show that the data is in the file and not just in memory. A failed write
 * returns false, and trouble with the file reaches the player as an alert.
 */
#include "data/database/DBScore.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <gmock/gmock.h>

#include <fstream>

#include "core/Json.h"
#include "data/database/DBTraining.h"
#include "data/database/DataServer.h"
#include "platform/device/Resources.h"
#include "platform/ui/Alert.h"
#include "support/FullDisk.h"
#include "support/Sandbox.h"

namespace tez {
namespace {

using namespace std::chrono;
using enum TezGameType;
using testing::ElementsAre;

struct DBScoreTest : testing::Test, Sandbox {
  SQLite::Database OpenFile() const { return {file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE}; }

  const std::filesystem::path file = scratch.path / "scores.db";
};

TEST_F(DBScoreTest, AFinishedGameSurvivesAKilledProcessInItsStoredForm) {
  const auto playAndDie = [] {
    DBScore{Game007, 4, 120, kStart + 1500ms}.Insert();
    DBTraining::TrainingCompleted();
    std::raise(SIGKILL);
  };
  // EXPECT_EXIT runs this in a child process. SIGKILL allows no destructor or flush, so what is
  // found below was committed by Insert and TrainingCompleted themselves.
  EXPECT_EXIT(playAndDie(), testing::KilledBySignal(SIGKILL), "");

  const std::string json =
      R"([{"difficulty":4,"gameTypeId":7,"isSync":false,"score":120,"timestamp":638773776010000000}])";
  EXPECT_EQ(SerializeObject(DBScore::SelectAll()), json);
  EXPECT_EQ(DeserializeObject<std::vector<DBScore>>(json), DBScore::SelectAll());
  EXPECT_EQ(SerializeObject(DBTraining::Data()), R"([{"Completed":"2025-03-12T12:00:00"}])");

  Relaunch();
  SQLite::Database db = OpenFile();
  // Times are kept in whole seconds, so 1500 ms after 12:00 becomes 12:00:01.
  EXPECT_EQ(db.execAndGet("SELECT timestamp FROM DBScore").getString(), "2025-03-12 12:00:01");
  EXPECT_EQ(db.execAndGet("SELECT SettingValue FROM DBSetting WHERE SettingName = 'version'").getString(), "2");
}

TEST_F(DBScoreTest, QueriesFollowEveryChangeOfTheTable) {
  EXPECT_FALSE(DBScore::HasBeenPlayed(Game002) || DBScore::GetLastScore(Game002) || DBScore::GetHighScore(Game002));
  EXPECT_EQ(DBScore::GetCommonHourPlayed(false), 0);

  // In UTC three rows fall at 11:00 and two at 12:00, so Tokyo, nine hours ahead, gives 20 as the
  // common hour. The row without a time takes the current one, kStart, and ties with 30; the later
  // insert counts as newer.
  const DBScore rows[] = {{Game002, 1, 20, kStart - 1h},
                          {Game002, 1, 90, kStart - 25h},
                          {Game001, 1, 5, kStart - 49h},
                          {Game002, 1, 30, kStart},
                          {Game002, 1, 40}};
  ASSERT_TRUE(DBScore::Insert(rows));
  EXPECT_THAT(DBScore::GetScores(Game002, 9), ElementsAre(40, 30, 20, 90));
  EXPECT_EQ(DBScore::GetLastScore(Game002), (DBScore{Game002, 1, 40, kStart}));
  EXPECT_EQ(DBScore::GetHighScore(Game002), rows[1]);
  EXPECT_THAT(DBScore::Select(1), ElementsAre(DBScore::GetLastScore(Game002), rows[2]));
  Calendar::SetTimeZone("Asia/Tokyo");
  EXPECT_EQ(DBScore::GetCommonHourPlayed(true), 20);

  // Keeps the two newest rows of a game plus its best, so 20 goes and the older 90 stays.
  DBScore::Purge(2);
  EXPECT_THAT(DBScore::GetScores(Game002, 9), ElementsAre(40, 30, 90));
  EXPECT_EQ(DBScore::ScoreCount(Game001), 1);
  DBScore::DeleteAll();
  EXPECT_THAT(DBScore::GetScores(Game002, 9), ElementsAre());
}

TEST_F(DBScoreTest, AFailedBatchLeavesNoRowAndTellsThePlayer) {
  DataServer::DbManager().Write([](SQLite::Database& db) {
    // The second row of the batch fails after the first went in, so 12 must be rolled back with
    // it.
    db.exec("CREATE TRIGGER Fail BEFORE INSERT ON DBScore WHEN new.score = 13 BEGIN SELECT RAISE(ABORT, 'no'); END");
  });
  const DBScore rows[] = {{Game001, 1, 12}, {Game001, 1, 13}};
  EXPECT_FALSE(DBScore::Insert(rows));
  EXPECT_NE(Alerts::Instance().Current(), nullptr);
  {
    const FullDisk full;
    EXPECT_FALSE(rows[0].Insert());
  }
  EXPECT_EQ(DBScore::ScoreCount(Game001), 0);

  EXPECT_TRUE(rows[0].Insert());
  Relaunch();
  EXPECT_THAT(DBScore::GetScores(Game001, 9), ElementsAre(12));
}

TEST_F(DBScoreTest, ADatabaseOfUnknownVersionIsLeftAsItIs) {
  // Neither abc nor 70000 is taken as a version, and 3 is newer than the 2 this program writes. No
  // table may be added to the file in these cases.
  for (const std::string version : {"abc", "70000", "3"}) {
    std::filesystem::remove(file);
    OpenFile().exec(*Resources::Read("database/schema.sql") + "UPDATE DBSetting SET SettingValue = '" + version + "'");
    EXPECT_EQ(DataServer::Instance()->DbVersion(), version == "3" ? 3 : -1);
    EXPECT_EQ(DBTraining::CalculateStreak(), 0);
    EXPECT_NE(Alerts::Instance().Current(), nullptr);
    Relaunch();
    EXPECT_FALSE(OpenFile().tableExists("DBTraining"));
  }
}

TEST_F(DBScoreTest, PlayGoesOnAfterTheFileWasSetAside) {
  // The temporary stream closes at the end of the statement, so the text is on disk before the
  // first query opens the file.
  std::ofstream(file) << "this was once a database";
  EXPECT_TRUE(DBTraining::TrainingCompleted());
  ASSERT_NE(Alerts::Instance().Current(), nullptr);
  EXPECT_THAT(Alerts::Instance().Current()->message, testing::HasSubstr("scores.db.damaged-1"));
}

}  // namespace
}  // namespace tez
