/*
 * Replaces the system's permission hooks with ones that always refuse, and checks the order of
 * alerts, requests and settings pages that a player meets. RunRefusing plays one run from launch
 * to the last alert, and the tests call it twice in a row, so the second list shows what a refusal
 * leaves behind after a relaunch.
 */
#include <gmock/gmock.h>

#include "data/models/TezGame.h"
#include "platform/device/Localisation.h"
#include "platform/ui/Alert.h"
#include "shell/device/PermissionManager.h"
#include "support/Sandbox.h"

namespace tez {
namespace {

using testing::ElementsAre;

struct PermissionTest : testing::Test, Sandbox {
  // One run in which the player refuses every request and presses each alert's first button. Returns what they saw.
  std::vector<std::string> RunRefusing(bool forGood) {
    Relaunch();
    std::vector<std::string> seen;
    Permissions& system = Permissions::Instance();
    system.isGranted = [](std::string_view) { return false; };
    // Replies before it returns, and no time passes in the loop below, so the alert that follows a
    // refusal has to be up at once to be seen.
    system.request = [&](std::string_view, const Permissions::Reply& reply) {
      seen.push_back("request");
      reply({.status = PermissionStatus::Denied, .shouldExplain = !forGood});
    };
    system.settingsPageRequested.Connect(Spawn<PermissionManager>(),
                                         [&](const std::string& id) { seen.push_back("settings of " + id); });
    // Brackets the opening delay: no alert at 1.9 s, the first one by 2.1 s.
    RunFor(1.9);
    EXPECT_FALSE(Alerts::Instance().Current());
    RunFor(0.2);
    // The limit of ten entries makes endless alerts fail the comparison instead of hanging the
    // test.
    while (Alerts::Instance().Current() && seen.size() < 10) {
      seen.push_back(Alerts::Instance().Current()->message);
      Alerts::Instance().Answer(Alerts::Choice::Positive);
    }
    return seen;
  }

  static std::string Message(int number) {
    return Localisation::Text(fmt::format("popup/message/permission{}", number));
  }
};

TEST_F(PermissionTest, TheDesktopNeverAsks) {
  for (int run = 0; run < 2; ++run) {
    Spawn<PermissionManager>();
    RunFor(3);
    EXPECT_FALSE(Alerts::Instance().Current());
    Relaunch();
    // Read after the relaunch, so the flag must have been saved.
    EXPECT_TRUE(TezGame::Instance().model.didShowFirstPermissions);
  }
}

TEST_F(PermissionTest, TwoRefusalsEndTheRunsAskingAndTheNextStartsOver) {
  EXPECT_THAT(RunRefusing(false), ElementsAre(Message(1), "request", Message(2), "request"));
  EXPECT_THAT(RunRefusing(false), ElementsAre(Message(1), "request", Message(2), "request"));
}

TEST_F(PermissionTest, ARefusalForGoodOffersTheSystemSettingsOnEveryRun) {
  EXPECT_THAT(RunRefusing(true), ElementsAre(Message(1), "request", Message(3), "settings of tezmind"));
  // Message 1 is not repeated: this run goes straight to the request.
  EXPECT_THAT(RunRefusing(true), ElementsAre("request", Message(3), "settings of tezmind"));
  EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

}  // namespace
}  // namespace tez
