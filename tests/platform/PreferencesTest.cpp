/*
 * Tests that the preferences keep their changes through kills, damaged files, full disks and
 * exceptions. Each test works through the one store instance, with its file in the sandbox's
 * scratch folder. Relaunching between steps separates what reached the file from what was only
 * held in memory. Problems surface as queued alerts, which the tests drain and compare.
 */
#include "platform/device/Preferences.h"

#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

#include "platform/ui/Alert.h"
#include "support/FullDisk.h"
#include "support/Sandbox.h"

namespace tez {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

// Gives an empty string for a missing file as well as for an empty one, so a test that needs the
// file must check that it exists.
std::string Contents(const fs::path& path) {
  std::ostringstream bytes;
  bytes << std::ifstream(path).rdbuf();
  return bytes.str();
}

struct PreferencesTest : testing::Test, Sandbox {
  static Preferences& Store() { return Preferences::Instance(); }
  // Answering an alert is what brings up the next, so the message is copied first. The queue is
  // empty afterwards, and a second call returns only newer alerts.
  static std::vector<std::string> TakeAlerts() {
    std::vector<std::string> messages;
    for (auto& alerts = Alerts::Instance(); alerts.Current(); alerts.Answer(Alerts::Choice::Positive)) {
      messages.push_back(alerts.Current()->message);
    }
    return messages;
  }

  const fs::path file = scratch.path / "preferences.db";
};

TEST_F(PreferencesTest, EveryChangeSurvivesAKilledProcess) {
  const auto changeAndDie = [] {
    Store().SetString("wiped", "1");
    Store().DeleteAll();
    Store().SetString("deleted", "2");
    Store().SetString("kept", "old");
    Store().SetString("kept", "né'w");
    Store().DeleteKey("deleted");
    std::raise(SIGKILL);
  };
  // The changes are made in a child process, so whatever the parent reads below can only have come
  // through the file.
  EXPECT_EXIT(changeAndDie(), testing::KilledBySignal(SIGKILL), "");

  EXPECT_THAT(Store().Keys(), ElementsAre("kept"));
  EXPECT_EQ(Store().GetString("kept"), "né'w");
  EXPECT_EQ(Store().GetString("deleted"), "");
}

TEST_F(PreferencesTest, ItsFilesArePrivateAndAWipeLeavesNoTrace) {
  Store().SetString("name", "Ada Lovelace");
  Store().Flush();
  Store().SetString("other", "Ada Lovelace");
  Store().DeleteAll();
  Store().Flush();

  ASSERT_TRUE(fs::exists(file));
  // Goes through the whole folder, not just the database, so that a leftover beside it holding the
  // name would fail the test too.
  for (const auto& entry : fs::directory_iterator(scratch.path)) {
    EXPECT_EQ(entry.status().permissions(), fs::perms::owner_read | fs::perms::owner_write) << entry;
    EXPECT_EQ(Contents(entry).find("Lovelace"), std::string::npos) << entry;
  }
}

TEST_F(PreferencesTest, ADamagedFileIsKeptAsideAndThePlayerIsTold) {
  // Large enough that the file exceeds 4096 bytes. The third damage keeps that much and overwrites
  // the rest, and its subtraction would wrap around on a shorter file.
  Store().SetString("key", std::string(20'000, 'x'));
  Relaunch();
  const std::string sound = Contents(file);
  const std::string damages[] = {"no database at all", sound.substr(0, sound.size() / 2),
                                 sound.substr(0, 4096) + std::string(sound.size() - 4096, '\1')};

  int number = 0;
  for (const std::string& damaged : damages) {
    std::ofstream(file) << damaged;
    const std::string aside = file.string() + ".damaged-" + std::to_string(++number);
    EXPECT_FALSE(Store().HasKey("key"));
    EXPECT_THAT(TakeAlerts(), ElementsAre(HasSubstr(aside)));
    // Compared inside EXPECT_TRUE, so that a mismatch prints the path and not thousands of raw
    // bytes.
    EXPECT_TRUE(Contents(aside) == damaged) << aside;

    Store().SetString("fresh", aside);
    Relaunch();
    EXPECT_EQ(Store().GetString("fresh"), aside);
    Relaunch();
  }
}

TEST_F(PreferencesTest, AFullDiskIsReportedOnceAndLosesNothing) {
  Store().SetString("before", "1");
  Relaunch();
  {
    const FullDisk full;
    Store().SetString("during", "2");
    Store().SetString("again", "3");
  }
  EXPECT_EQ(Store().GetString("before"), "1");
  EXPECT_EQ(Store().GetString("during"), "2");
  // Two changes failed, but the player gets one alert.
  EXPECT_THAT(TakeAlerts(), ElementsAre(HasSubstr("free space")));

  // The first change after space is back also saves the two that were due, so all four keys
  // survive the relaunch.
  Store().SetString("after", "4");
  Relaunch();
  EXPECT_THAT(Store().Keys(), ElementsAre("after", "again", "before", "during"));
}

TEST_F(PreferencesTest, AFirstRunOnAFullDiskGoesOnInMemory) {
  {
    const FullDisk full;
    Store().SetString("key", "1");
  }
  EXPECT_EQ(Store().GetString("key"), "1");
  EXPECT_THAT(TakeAlerts(), ElementsAre(HasSubstr("free space")));

  Relaunch();
  Store().SetString("key", "2");
  EXPECT_THAT(TakeAlerts(), ElementsAre());
}

// A change left unsaved by a full disk before stays due; what the failing changes did holds neither now nor later.
TEST_F(PreferencesTest, ChangesTogetherThatThrowLeaveNothingOfThemselves) {
  Store().SetString("kept", "1");
  Store().SetString("replaced", "old");
  {
    const FullDisk full;
    Store().SetString("due", "2");
  }
  TakeAlerts();
  const auto fail = [] {
    Store().Together([] {
      Store().SetString("replaced", "new");
      Store().DeleteKey("kept");
      // The inner group returns normally, yet its change must go too, since the outer one throws.
      Store().Together([] { Store().SetString("added", "3"); });
      throw std::runtime_error("the scores database cannot be opened");
    });
  };
  EXPECT_THROW(fail(), std::runtime_error);
  // The first round checks the state in memory, the second what the flush and relaunch brought
  // back from the file.
  for (int run = 0; run < 2; ++run) {
    EXPECT_THAT(Store().Keys(), ElementsAre("due", "kept", "replaced")) << run;
    EXPECT_EQ(Store().GetString("replaced"), "old");
    Store().Flush();
    Relaunch();
  }
}

}  // namespace
}  // namespace tez
