/*
 * Opens each scene named by Template::SceneNames() as a developer launch would, lets it run, then
 * moves to LoadExamples to see that no game stays behind. The same list is the expected output of
 * the real program's --scene option, which RunGame starts as a child process.
 */
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <cstdio>

#include "devtools/testing/DeveloperLaunch.h"
#include "framework/GameManager.h"
#include "platform/scene/Templates.h"
#include "support/UiTest.h"

namespace tez {
namespace {

using testing::IsEmpty;

class EveryScene : public UiTest, public testing::WithParamInterface<std::string> {};

TEST_P(EveryScene, OpensWithoutAnErrorOrAnUnboundButtonAndLeavesNothingRunning) {
  DeveloperLaunch{.scene = GetParam()}.Apply();
  Step();
  EXPECT_EQ(engine->ActiveSceneName(), GetParam());
  RunFor(3.5);
  EXPECT_THAT(ui->UnboundControls(), IsEmpty());
  Shot("scene-" + GetParam());

  Open("LoadExamples");
  RunFor(1.5);
  EXPECT_EQ(GameManager::Instance()->GameSM(), nullptr);
  EXPECT_EQ(ui->Count("toggleConsole"), 1);
  EXPECT_THAT(log.Errors(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(, EveryScene, testing::ValuesIn(Template::SceneNames()),
                         [](const auto& scene) { return scene.param; });

// The exit status of the real program, and all that it printed.
std::pair<int, std::string> RunGame(const std::string& arguments) {
  // Standard error joins standard output, so a refusal is captured whichever stream it is printed
  // to.
  FILE* pipe = popen(("'" TEZ_GAME_PROGRAM "' " + arguments + " 2>&1").c_str(), "r");
  std::string output;
  // The int keeps EOF apart from every byte value, which a char could not.
  for (int letter = 0; (letter = std::fgetc(pipe)) != EOF;) output += static_cast<char>(letter);
  const int status = pclose(pipe);
  // A program ended by a signal has no exit status and yields -1.
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

TEST(SceneOption, ListsTheScenes) {
  std::string names;
  for (const std::string& name : Template::SceneNames()) names += name + '\n';
  EXPECT_EQ(RunGame("--scene list"), std::pair(0, names));
  // The newline on both sides demands a whole line, not part of a longer name.
  EXPECT_THAT(names, testing::HasSubstr("\nTestPrototype011\n"));
}

TEST(SceneOption, RefusesWhatIsNoSceneInOneLine) {
  for (const std::string name : {"Nowhere", "Game001"}) {
    const std::string line = "tezmind: --scene: there is no scene named \"" + name +
                             "\"; --scene list names them all. Try 'tezmind --help'.\n";
    EXPECT_EQ(RunGame("--scene " + name), std::pair(1, line));
  }
}

}  // namespace
}  // namespace tez
