/*
 * Tests how news reaches the game at launch and on a return from the background, with a clock that
 * the tests move by hand. Publish writes the news file into the scratch directory, Launch or
 * ReturnAfter gives the game its chance to fetch, and Titles and the count of notifications show
 * what came of it.
 */
#include <fstream>

#include "AccountFixture.h"
#include "data/analytics/AnalyticsManager.h"
#include "data/cloud/FirebaseManager.h"
#include "data/cloud/FirebaseServer.h"
#include "platform/device/SiteSettings.h"

namespace tez {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

class RemoteConfigTest : public AccountFixture {
 protected:
  void Launch() {
    // Connected before the manager starts, so that a notification raised meanwhile is counted too.
    FirebaseServer::Instance().onRemoteConfigUpdated.Connect(engine->Scene(), [this] { ++notifications; });
    FirebaseManager::Instance();
    Step(4);
  }

  void ReturnAfter(double seconds) {
    engine->SetBackground(true);
    engine->clock.Advance(seconds);
    engine->SetBackground(false);
    Step(4);
  }

  void Publish(std::string_view news) {
    std::filesystem::create_directories(scratch.path / "service");
    std::ofstream(scratch.path / "service/news.json") << news;
  }

  static std::vector<std::string> Titles() {
    std::vector<std::string> titles;
    const auto news = FirebaseServer::Instance().remoteConfig.news.value_or(RemoteConfigNewsModel());
    for (const RemoteConfigNews& article : news.data) titles.push_back(article.title);
    return titles;
  }

  int notifications = 0;
};

TEST_F(RemoteConfigTest, NewsIsFetchedAtMostOnceAMinuteAndSurvivesAFailedFetch) {
  Launch();
  const auto packaged = Titles();
  EXPECT_THAT(packaged, Not(IsEmpty()));
  EXPECT_TRUE(AnalyticsManager::Instance()->isFirebaseReady());

  Publish(R"({"data": [{"title": "B"}, {"title": "A"}]})");
  ReturnAfter(30);
  EXPECT_EQ(Titles(), packaged);
  // 30 + 31 = 61 s since the launch, just past the minute.
  ReturnAfter(31);
  EXPECT_THAT(Titles(), ElementsAre("B", "A"));
  EXPECT_EQ(notifications, 3);

  Publish("{");
  engine->clock.Advance(61);
  Relaunch();
  Launch();
  EXPECT_THAT(Titles(), ElementsAre("B", "A"));
  EXPECT_EQ(notifications, 3);

  Publish(R"({"data": 7})");
  // One second after the failed fetch the game asks again, so a failure does not start a new
  // minute. The file is valid JSON, but its data is no list, which leaves no news.
  ReturnAfter(1);
  EXPECT_THAT(Titles(), IsEmpty());
  EXPECT_EQ(notifications, 4);
}

TEST_F(RemoteConfigTest, AReturnDuringAFailingConnectionDoesNotPreventTheNext) {
  FirebaseServer::Instance();
  Global<SiteSettings>().serverUrl = "nonsense";
  FirebaseManager::Instance();
  ReturnAfter(0);
  EXPECT_FALSE(FirebaseManager::Instance()->IsReady());

  Global<SiteSettings>().serverUrl = "";
  ReturnAfter(1);
  EXPECT_THAT(Titles(), Not(IsEmpty()));
}

}  // namespace
}  // namespace tez
