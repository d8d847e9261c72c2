/*
 * Sends events through AnalyticsManager and reads back what was recorded for each sink and in the
 * log file. Readiness is switched on sink by sink between the events, so the order of the calls
 * decides which sink sees what.
 */
#include <gmock/gmock.h>

#include "data/analytics/AnalyticsManager.h"
#include "support/AnalyticsEvents.h"
#include "support/Sandbox.h"

namespace tez {
namespace {

using testing::ElementsAre;

struct AnalyticsTest : testing::Test, Sandbox {};

TEST_F(AnalyticsTest, EachSinkGetsTheEventsFromWhenItIsReady) {
  AnalyticsManager::LogEvent("early");
  AnalyticsManager::Instance()->isFacebookInitialized = [] { return true; };
  engine->SetBackground(true);
  // Coming back to the foreground logs app_open. Firebase is not ready until the next line and so
  // misses it.
  engine->SetBackground(false);
  AnalyticsManager::Instance()->isFirebaseReady = [] { return true; };
  AnalyticsManager::LogEvent("late", {{"flag", true}, {"level", 3}, {"name", "x"}});

  const std::string late = R"(late {"flag":true,"level":3,"name":"x"})";
  EXPECT_THAT(AnalyticsEvents("platform"), ElementsAre("early", "app_open", late));
  EXPECT_THAT(AnalyticsEvents("facebook"), ElementsAre("app_open", late));
  EXPECT_THAT(AnalyticsEvents("firebase"), ElementsAre(R"(late {"flag":"True","level":3,"name":"x"})"));
}

TEST_F(AnalyticsTest, TheFileStaysBoundedAndKeepsTheNewestEventsWhole) {
  const std::string padding(5000, 'x');
  for (int i = 0; i < 120; ++i) {
    AnalyticsManager::LogEvent(std::to_string(i), {{"padding", padding}});
    ASSERT_LE(std::filesystem::file_size(AnalyticsLog::Path()), AnalyticsLog::kMaxBytes);
  }
  const auto events = AnalyticsEvents();
  ASSERT_GT(events.size(), 20);
  EXPECT_EQ(std::stoi(events.back()), 119);
  // The kept events are one unbroken run up to 119: with 25 left, the first must be 95.
  EXPECT_EQ(std::stoi(events.front()), 120 - events.size());
}

}  // namespace
}  // namespace tez
