/*
 * Counts games and training days up to the points where the rating prompt appears, then follows
 * the player's answers to the store page or the mail that they open. PutOff both detects a prompt
 * and dismisses it, which lets a test look for one after each game. Links are recorded by
 * OpenedLinks and compared as text.
 */
#include <gmock/gmock.h>

#include <QUrl>

#include "data/account/TezUser.h"
#include "data/models/TezGame.h"
#include "data/training/TrainingDataManager.h"
#include "platform/device/SiteSettings.h"
#include "platform/ui/Alert.h"
#include "shell/rating/EmailSupport.h"
#include "shell/rating/RatingManager.h"
#include "support/OpenedLinks.h"
#include "support/Sandbox.h"

namespace tez {
namespace {

using testing::ElementsAre;
using enum Alerts::Choice;

struct RatingTest : testing::Test, Sandbox {
  static void Configure(bool configured) {
    Global<SiteSettings>().marketPageUrl = configured ? "https://market.example/tezmind" : "";
    Global<SiteSettings>().supportAddress = configured ? "help@support.example" : "";
  }

  // Whether a prompt was showing.
  static bool PutOff() {
    // Has to be read before the answer, which takes the prompt away.
    const bool showing = Alerts::Instance().Current();
    Alerts::Instance().Answer(Back);
    return showing;
  }

  static std::string Decoded(const std::string& url) { return QUrl::fromPercentEncoding(url.c_str()).toStdString(); }

  OpenedLinks opened;
};

TEST_F(RatingTest, AsksOnceAtTheEndOfCertainTrainingDays) {
  RatingManager::Instance()->Initialize();
  TrainingDataManager& training = *TrainingDataManager::Instance();
  std::vector<int> asked;
  // Eight days of six games. Games 1, 7, 13 and so on first reset the training to begin a new day.
  for (int game = 1; game <= 8 * 6; ++game) {
    if (game % 6 == 1) training.ResetTraining(false, true);
    training.CalculateNextState();
    if (PutOff()) asked.push_back(game);
  }
  // Games 12, 24 and 42 are the last of days 2, 4 and 7; a prompt in the middle of a day would add
  // a number that is no multiple of six.
  EXPECT_THAT(asked, ElementsAre(2 * 6, 4 * 6, 7 * 6));
}

TEST_F(RatingTest, AsksAfterCertainSingleGames) {
  std::vector<int> asked;
  // A reference to the stored counter, so the loop's increment is what counts a game as played.
  for (int& played = TezGame::Instance().model.ratingGamesPlayed; played <= 40; ++played) {
    RatingManager::Instance()->CheckForGamesRating();
    if (PutOff()) asked.push_back(played);
  }
  EXPECT_THAT(asked, ElementsAre(3, 8, 15, 30));
}

TEST_F(RatingTest, TheAnswersDecideWhatOpensAndWhetherToAskAgain) {
  const struct {
    bool configured;
    Alerts::Choice likes, thenChooses;
    std::string opens;
    bool asksAgain;
  } cases[] = {
      {true, Positive, Positive, "https://market.example/tezmind", false},
      {true, Positive, Negative, "", true},
      {true, Negative, Positive, "mailto:", false},
      {true, Negative, Back, "", false},
      {false, Positive, Positive, "", false},
      {false, Negative, Positive, "", false},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(&each - cases);
    Configure(each.configured);
    // A recorder for this row alone, so urls[0] cannot be a link from an earlier row.
    const OpenedLinks links;
    // Replaces the whole model, which forgets the previous row's answers. Three is the first count
    // that brings up the prompt in AsksAfterCertainSingleGames.
    TezGame::Instance().model = {.ratingGamesPlayed = 3};
    TezGame::Instance().Save();

    RatingManager::Instance()->CheckForGamesRating();
    Alerts::Instance().Answer(each.likes);
    ASSERT_TRUE(Alerts::Instance().Current());
    // The second alert has a negative button only when there is somewhere to send the player.
    EXPECT_EQ(Alerts::Instance().Current()->negative.has_value(), each.configured);
    Alerts::Instance().Answer(each.thenChooses);
    // Cuts a mail link down to "mailto:". Without a question mark, find gives npos and substr
    // keeps the whole address, as for the market page.
    EXPECT_EQ(links.urls.empty() ? "" : links.urls[0].substr(0, links.urls[0].find('?')), each.opens);

    Relaunch();
    RatingManager::Instance()->CheckForGamesRating();
    // The saved count is still 3 after the relaunch, so silence here means that the answer itself
    // was stored.
    EXPECT_EQ(PutOff(), each.asksAgain);
  }
  EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

TEST_F(RatingTest, MailsDescribeTheAppAndTheAccount) {
  Configure(true);
  TezUser::Instance().model.profileId = "p-17";
  TrainingDataManager& training = *TrainingDataManager::Instance();
  // Set in the opposite order to the one expected in the mail, which lists Game002 before Game014.
  training.SetDifficulty(TezGameType::Game014, 7);
  training.SetDifficulty(TezGameType::Game002, 31);
  EmailSupport::OpenFeedback();
  EmailSupport::OpenComposer();

  const std::string app =
      fmt::format("--\nApp: Tezmind\nVersion: {}\nPlatform: Google\nID: p-17\n", TezVersion::version);
  ASSERT_THAT(opened.urls, testing::SizeIs(2));
  // The feedback mail has no recipient and names the address in its body, while the problem mail
  // below is addressed directly.
  EXPECT_EQ(
      Decoded(opened.urls[0]),
      "mailto:?subject=Tezmind - Feedback&body=<Please enter feedback here and send to help@support.example>\n\n\n" +
          app + "Type: Profile");
  EXPECT_EQ(Decoded(opened.urls[1]),
            "mailto:help@support.example?subject=Tezmind - Problem&body=<Please describe your problem here>\n\n" + app +
                "Training: " + training.model.ToString() + "\nGame002: 31\nGame014: 7\n");
}

}  // namespace
}  // namespace tez
