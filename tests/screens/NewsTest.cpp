/*
 * Tests the news panel: what it shows with and without news in the remote configuration, which
 * links it offers, and which language an article is shown in. The news is put straight into
 * FirebaseServer's remoteConfig, and a change made while the panel is open is announced through
 * onRemoteConfigUpdated. OpenedLinks collects the addresses that a click would open, and has to
 * exist before the click.
 */
#include <gmock/gmock.h>

#include "core/Json.h"
#include "data/cloud/FirebaseServer.h"
#include "data/models/TezGame.h"
#include "platform/device/Localisation.h"
#include "support/OpenedLinks.h"
#include "support/UiTest.h"

namespace tez {
namespace {

using NewsTest = UiTest;

TEST_F(NewsTest, FollowsTheConfigurationAndLinksOnlyToTheWeb) {
  const OpenedLinks links;
  FirebaseServer& server = FirebaseServer::Instance();
  server.remoteConfig.news.reset();
  TezGame::Instance().model.didShowWelcome = true;
  Open("TezRoot");
  Click("showNews");
  EXPECT_EQ(ui->Text("article/message"), "Sorry, unable to load news.");
  Shot("news-empty");

  // The fields are date, title, message, address and link text. Of the three only the second gets
  // a link: the first has no link text, and the third does not lead to the web.
  server.remoteConfig.news.emplace().data = {
      {"Tuesday-ish", "No caption", "<b>Plain</b> text", "https://news.example/1", ""},
      {"12 March", "Fifty-one games", "There is a new game for every day of seven weeks, and two to spare.",
       "https://news.example/2", "Read more"},
      {"", "Not the web", "A local program", "file:///bin/sh", "Run it"}};
  server.onRemoteConfigUpdated.Emit();
  // Emitted twice to show that the list is replaced, not added to: there are still three articles.
  server.onRemoteConfigUpdated.Emit();
  Step();
  EXPECT_EQ(ui->Count("article"), 3);
  EXPECT_EQ(ui->Text("article/date"), "Tuesday-ish");
  // As plain text, the tags in the first message are shown and not interpreted.
  EXPECT_EQ(ui->Property("article/message", "textFormat"), "PlainText");
  EXPECT_EQ(ui->Count("article/link"), 1);
  Click("article/link");
  EXPECT_THAT(links.urls, testing::ElementsAre("https://news.example/2"));
  EXPECT_THAT(ui->UnboundControls(), testing::IsEmpty());
  Shot("news");

  PressBack();
  EXPECT_FALSE(ui->IsVisible("newsPanel"));
}

TEST_F(NewsTest, ShowsEachArticleInThePlayersLanguageOrElseAsItIs) {
  // A publisher's news in the old shape is the second article: English, and every language's fallback.
  const auto news = DeserializeObject<RemoteConfigNewsModel>(R"({"data": [
      {"postDate": "Tip", "title": "Hearts", "message": "Keep favorites on top.", "url": "https://news.example/en",
       "urlText": "More", "fr": {"title": "Cœurs", "message": "Gardez vos favoris en tête.", "urlText": "Plus"},
       "it": null},
      {"postDate": "Today", "title": "Plain", "message": "Only in English.", "url": "", "urlText": ""}]})");
  ASSERT_TRUE(news.has_value());
  FirebaseServer::Instance().remoteConfig.news = news;
  TezGame::Instance().model.didShowWelcome = true;
  const struct {
    const char* language;
    const char* title;
    const char* link;
  } cases[] = {{"fr", "Cœurs", "Plus"}, {"it", "Hearts", "More"}, {"es-MX", "Hearts", "More"}};
  for (const auto& c : cases) {
    Localisation::SetLanguage(c.language);
    Open("TezRoot");
    Click("showNews");
    EXPECT_EQ(ui->Text("article/title", 0), c.title) << c.language;
    EXPECT_EQ(ui->Text("article/title", 1), "Plain") << c.language;
    EXPECT_EQ(ui->Text("article/date", 1), "Today") << c.language;
    // The second article has an empty address and link text, so the one link belongs to the first.
    EXPECT_EQ(ui->Text("article/link"), c.link) << c.language;
  }
  const OpenedLinks links;
  Click("article/link");
  EXPECT_THAT(links.urls, testing::ElementsAre("https://news.example/en"));
}

}  // namespace
}  // namespace tez
