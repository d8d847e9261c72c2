/*
 * Checks the statistics tab, with its quotient and percentile bars and its graph for each game,
 * against scores written straight to the database. Scores go in through Store(), and the tab shows
 * them when it is opened afterwards or when UI_UPDATED is sent. The bars grow over time, so their
 * final shares are read only after RunFor(1.1).
 */
#include <gmock/gmock.h>

#include "catalogue/TezEvent.h"
#include "catalogue/TezGameData.h"
#include "data/database/DBScore.h"
#include "data/models/TezGame.h"
#include "data/training/TezBrainQuotient.h"
#include "platform/scene/Random.h"
#include "shell/statistics/TezGraphsController.h"
#include "support/UiTest.h"

namespace tez {
namespace {

using enum TezGameType;

struct StatisticsTest : UiTest {
  void OpenTab() {
    TezGame::Instance().model.didShowWelcome = true;
    Open("TezRoot");
    Click("statisticsTabButton");
    RunFor(1.1);
  }

  // Oldest first.
  static void Store(TezGameType gameType, int level, const std::vector<int>& scores) {
    std::vector<DBScore> rows;
    // rows.size() is read before the row is added, so the first score is dated kStart and each
    // later one a second after the one before.
    for (const int score : scores) rows.push_back({gameType, level, score, kStart + std::chrono::seconds(rows.size())});
    DBScore::Insert(rows);
  }

  float Share(const std::string& bar) { return std::stof(ui->Property(bar, "share")); }
};

TEST_F(StatisticsTest, ANewPlayerSeesSliversAndEmptyGraphsAndEveryVisitBeginsWithTheBars) {
  OpenTab();
  EXPECT_TRUE(ui->IsVisible("noQuotientYet"));
  EXPECT_EQ(ui->Text("overall/quotient"), "0");
  EXPECT_EQ(ui->Text("overall/percentile"), "0%");
  // A quotient of 0 still gets a bar of 0.05, so at the bottom end the share is not simply
  // quotient / 2000.
  EXPECT_FLOAT_EQ(Share("overall/quotient"), 0.05f);
  Shot("statistics-empty");

  Click("showScores");
  EXPECT_EQ(ui->Text("graph/highScore"), "N/A");
  EXPECT_TRUE(ui->IsVisible("noScores"));
  EXPECT_FALSE(ui->IsVisible("plot") || ui->IsVisible("quotients"));
  EXPECT_THAT(ui->UnboundControls(), testing::IsEmpty());
  Shot("graphs-empty");

  Click("mainTabButton");
  Click("statisticsTabButton");
  EXPECT_TRUE(ui->IsVisible("quotients"));
  EXPECT_FALSE(ui->IsVisible("graphs"));
}

TEST_F(StatisticsTest, TheBarsGrowAgainWhenTheDataChanges) {
  OpenTab();
  for (const TezGameType gameType : LiveGameTypes()) Store(gameType, Random::Range(16, 36), {Random::Range(900, 5000)});
  SendEvent(TezEvent::UI_UPDATED);
  EXPECT_EQ(Share("overall/quotient"), 0);
  RunFor(1.1);
  EXPECT_FALSE(ui->IsVisible("noQuotientYet"));
  // The stored levels and scores are random, so the expected figures are taken from
  // TezBrainQuotient. A quotient of 500 would give a share of 500 / 2000 = 0.25.
  EXPECT_FLOAT_EQ(Share("overall/quotient"), TezBrainQuotient::OverallBQ() / 2000.f);
  for (const auto& [category, name] : EnumTraits<TezCategoryType>::members) {
    EXPECT_EQ(ui->Text(std::string(name) + "/quotient"), std::to_string(TezBrainQuotient::BQ(category)));
    EXPECT_FLOAT_EQ(Share(std::string(name) + "/percentile"), TezBrainQuotient::Percentile(category) / 100);
  }
  Shot("statistics");
}

TEST_F(StatisticsTest, EachGameHasAGraphOfItsNewestScores) {
  // Of these 21 scores only the newest 20 count, which drops the 99999. The random ones reach at
  // most 500 + 30 * 18 + 150 = 1190, so 1234 is the best of the rest on each run.
  std::vector<int> scores = {99999};
  for (int i = 0; i < 19; ++i) scores.push_back(500 + 30 * i + Random::Range(-200, 150));
  scores.push_back(1234);
  Store(Game001, 5, scores);
  Store(Game002, 5, {420, 610, 480, 700});
  Store(Game051, 5, {5});
  OpenTab();
  Click("showScores");
  EXPECT_EQ(ui->Text("graph/gameName"), TezGameDataConst::Get(Game001).name);
  EXPECT_EQ(ui->Text("graph/highScore"), "1234");
  EXPECT_EQ(ui->Text("graph/top"), "2000");
  EXPECT_EQ(ui->Text("graph/middle"), "1000");
  EXPECT_EQ(ui->Text("graph/caption"), "Last 20 scores");
  Shot("graphs");

  ui->Scroll("graphs", 200);
  Step();
  const int last = ui->Count("graph") - 1;
  EXPECT_EQ(ui->Text("graph/gameName", last), TezGameDataConst::Get(Game051).name);
  EXPECT_EQ(ui->Text("graph/highScore", last), "5");

  TezGraphsController& graphs = *TezGraphsController::Instance();
  graphs.testing = true;
  graphs.numberOfScores = 100;
  graphs.Render();
  Step();
  EXPECT_EQ(ui->Text("graph/gameName"), TezGameDataConst::Get(Game001).name);
  // The caption names the limit and not the number of scores: no game has more than 21 stored
  // here.
  EXPECT_EQ(ui->Text("graph/caption", 1), "Last 100 scores");
  Shot("graphs-testing");
}

}  // namespace
}  // namespace tez
