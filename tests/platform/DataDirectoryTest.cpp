/*
 * Tests that opening a data directory creates it with owner-only permissions, claims it until the
 * object is destroyed, and reports failures as DataDirectoryError.
 */
#include "platform/device/DataDirectory.h"

#include <gmock/gmock.h>

#include <fstream>

#include "support/Sandbox.h"

namespace tez {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(DataDirectoryTest, IsPrivateAndHeldByOneInstanceAtATime) {
  const ScratchDirectory scratch;
  // Neither level exists yet, so the constructor has to create the parents too.
  const auto path = scratch.path / "new" / "data";
  const auto claim = [&] { const DataDirectory second(path); };
  {
    const DataDirectory first(path);
    EXPECT_EQ(std::filesystem::status(path).permissions(), std::filesystem::perms::owner_all);
    EXPECT_THAT(claim, ThrowsMessage<DataDirectoryError>(HasSubstr("already running")));
  }
  EXPECT_NO_THROW(claim());
}

TEST(DataDirectoryTest, NamesADirectoryThatCannotBeWritten) {
  const ScratchDirectory scratch;
  std::ofstream(scratch.path / "file") << "in the way";
  // A plain file, a path below a plain file, and a folder where even root cannot create files:
  // permission bits alone would not stop a privileged test run.
  for (const std::string path : {scratch.path / "file", scratch.path / "file" / "below", {"/proc"}}) {
    EXPECT_THAT([&] { const DataDirectory directory(path); },
                ThrowsMessage<DataDirectoryError>(HasSubstr("Cannot write to the data directory \"" + path)));
  }
}

TEST(DataDirectoryTest, TheDefaultFollowsTheXdgRules) {
  // In a child process, to leave this one's environment alone.
  const auto print = [] {
    setenv("HOME", "/home/ada", 1);
    for (const char* dataHome : {"/data", "relative", ""}) {
      setenv("XDG_DATA_HOME", dataHome, 1);
      std::cerr << DataDirectory::Default().string() << ' ';
    }
    _exit(0);
  };
  // Both "relative" and "" fall back to HOME, hence the {2}. The pattern is matched against
  // standard error, so the child prints there.
  EXPECT_EXIT(print(), testing::ExitedWithCode(0), "^/data/tezmind (/home/ada/.local/share/tezmind ){2}$");
}

}  // namespace
}  // namespace tez
