/*
 * Tests a developer tool that replaces the score table with rows from a compressed file and
 * rebuilds a training model from them and a second file. The fixture puts one row in the table and
 * writes both files, so a test can tell the old rows from the loaded ones. One test works through
 * the tool's window, while the others call DBTestController directly and check that bad input or a
 * refused row leaves the table as it was.
 */
#include <SQLiteCpp/SQLiteCpp.h>
#include <gmock/gmock.h>

#include <fstream>

#include "core/Json.h"
#include "data/database/DBScore.h"
#include "data/database/DataServer.h"
#include "data/training/TezBrainQuotient.h"
#include "data/training/TrainingDataManager.h"
#include "devtools/testing/DBTestController.h"
#include "devtools/testing/DeveloperLaunch.h"
#include "support/UiTest.h"

namespace tez {
namespace {

using namespace testing;
using enum TezGameType;
using std::chrono::hours;

class DatabaseTool : public UiTest {
 protected:
  // The size before each push sets the age, so the six Game002 rows run from kStart back to five
  // hours earlier.
  DatabaseTool() {
    DBScore::Insert(before);
    // Newest first: the level of the sixth no longer counts.
    for (const int level : {3, 7, 5, 7, 2, 40}) saved.push_back({Game002, level, 900, kStart - hours(saved.size())});
    saved.push_back({Prototype001, 4, 10, kStart});
    TezTrainingDataModel training;
    training.streakDayCount = 6;
    training.difficultyData = {{Game009, 9}};
    std::ofstream(tool.scoresFile) << CompressObject(saved) << '\n';
    std::ofstream(tool.trainingFile) << CompressObject(training);
  }

  const std::vector<DBScore> before{{Game001, 20, 50000, kStart}};
  std::vector<DBScore> saved;
  DBTestController tool{scratch.path / "scores.txt", scratch.path / "training.txt"};
};

TEST_F(DatabaseTool, ReplacesTheScoresAndLogsADocumentWithTheirLevels) {
  DeveloperLaunch{"DBTest", tool.scoresFile, tool.trainingFile}.Apply();
  Step(2);
  Click("hoursFromNow/more");
  Click("hoursFromNow/more");
  Click("generateTraining");
  Shot("database-tool");

  EXPECT_EQ(DBScore::SelectAll(), saved);
  const std::string line = log.Lines().back();
  ASSERT_THAT(line, HasSubstr("Compressed Training Data Model:\n"));
  const auto rebuilt = DecompressObject<TezTrainingDataModel>(line.substr(line.find('\n') + 1)).value();
  // Levels 3, 7, 5, 7, 2 give 7, and the older 40 is left out. The level 9 of Game009 in the
  // training file is gone too, while the streak of 6 from that file stays.
  EXPECT_THAT(rebuilt.difficultyData, ElementsAre(Pair(Game002, 7)));
  EXPECT_EQ(rebuilt.streakDayCount, 6);
  // Two presses of "more" add two hours; the floor drops the time that passed during the test.
  EXPECT_EQ(floor<hours>(rebuilt.updatedAt.value()), kStart + hours(2));
  EXPECT_THAT(TrainingDataManager::Instance()->model.difficultyData, IsEmpty());

  std::filesystem::remove(tool.scoresFile);
  Click("loadScores");
  EXPECT_THAT(ui->Text("outcome"), StartsWith("Cannot read the scores file"));
}

TEST_F(DatabaseTool, AFileWithoutRowsEmptiesTheTableAndTheQuotient) {
  // Without a quotient above zero to begin with, the zero at the end would prove nothing.
  ASSERT_GT(TezBrainQuotient::OverallBQ(), 0);
  std::ofstream(tool.scoresFile) << Compress("[]");
  EXPECT_THAT(tool.GenerateTrainingModel().difficultyData, IsEmpty());
  EXPECT_THAT(DBScore::SelectAll(), IsEmpty());
  EXPECT_EQ(TezBrainQuotient::OverallBQ(), 0);
}

TEST_F(DatabaseTool, NoBadFileCostsAScore) {
  const std::filesystem::path bad = scratch.path / "bad.txt";
  // Empty, not Base64, not a document of the right kind, a list of numbers, and a document cut
  // short: each is tried once as the scores and once as the training.
  for (const std::string& text : {std::string(), std::string("not Base64!"), Compress("null"), Compress("[1, 2]"),
                                  CompressObject(saved).substr(0, 40)}) {
    SCOPED_TRACE(text);
    std::ofstream(bad) << text;
    EXPECT_THROW((DBTestController{bad, tool.trainingFile}.GenerateTrainingModel()), std::runtime_error);
    EXPECT_THROW((DBTestController{tool.scoresFile, bad}.GenerateTrainingModel()), std::runtime_error);
  }
  for (const auto& file : {std::filesystem::path(), scratch.path, scratch.path / "absent", tool.trainingFile}) {
    EXPECT_THROW(DBTestController{file}.LoadScoreEntity(), std::runtime_error) << file;
  }
  EXPECT_EQ(DBScore::SelectAll(), before);
}

TEST_F(DatabaseTool, ARefusedRowUndoesTheWholeReplacement) {
  DataServer::DbManager().Write([](SQLite::Database& db) {
    // The trigger refuses the sixth saved row. RAISE(FAIL) does not undo earlier changes, so the
    // old row returns only if the whole transaction is rolled back.
    db.exec(
        "CREATE TRIGGER refuse BEFORE INSERT ON DBScore WHEN new.difficulty = 40 BEGIN SELECT RAISE(FAIL, 'no'); END");
  });
  EXPECT_THROW(tool.LoadScoreEntity(), std::runtime_error);
  EXPECT_EQ(DBScore::SelectAll(), before);
}

}  // namespace
}  // namespace tez
