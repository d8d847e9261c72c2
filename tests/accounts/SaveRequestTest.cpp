#include "ServerFixture.h"
#include "data/models/TezUserInfo.h"
#include "platform/ui/Application.h"

namespace tez {
namespace {

using enum TezGameType;
using testing::ElementsAre;

using SaveRequestTest = ServerFixture;

// As the desktop's session manager asks at a checkpoint, or before a log-out that the player then cancels.
TEST_F(SaveRequestTest, ASaveRequestPushesWhatWasPlayedAndTheGamePlaysOn) {
  Serve();
  SwitchOn("phone");
  ASSERT_EQ(SignUp(kAda), kSuccess);
  Play(Game007, 410, 6);
  TezUserInfo::Instance().AddFavoriteGame(Game003);

  Application::Instance().RequestSave();
  Settle();
  EXPECT_FALSE(Application::Instance().IsQuitRequested());
  EXPECT_FALSE(engine->IsInBackground());
  EXPECT_FALSE(Application::Instance().IsQuitHeld()) << "the sync has ended";

  // The phone is switched off without closing the game: only what the request pushed reaches the tablet.
  SwitchOn("tablet");
  ASSERT_EQ(SignIn(kAda), kSuccess);
  EXPECT_EQ(Training().GetDifficulty(Game007), 6);
  EXPECT_THAT(Scores(Game007), ElementsAre(410));
  EXPECT_TRUE(TezUserInfo::Instance().IsFavoriteGame(Game003));
}

}  // namespace
}  // namespace tez
