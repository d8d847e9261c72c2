#include "devtools/testing/DeveloperLaunch.h"

#include <fmt/core.h>

#include "devtools/testing/DBTestController.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Templates.h"

namespace tez {
namespace {

constexpr std::string_view kList = "list";

}  // namespace

std::string DeveloperLaunch::SceneProblem(const std::string& name) {
  const Template* found = Template::Find(name);
  if (name == kList || (found && found->kind == Template::Kind::Scene)) return "";
  return fmt::format(R"(there is no scene named "{}"; --scene {} names them all)", name, kList);
}

bool DeveloperLaunch::ListScenesIfAsked() const {
  if (scene != kList) return false;
  for (const std::string& name : Template::SceneNames()) fmt::print("{}\n", name);
  return true;
}

void DeveloperLaunch::Apply() const {
  Global<DBTestController>() = {.scoresFile = scoresFile, .trainingFile = trainingFile};
  if (scene.empty()) return;
  Instantiate("DebugConsole", Engine::Current().Root());
  Engine::Current().LoadScene(scene);
}

}  // namespace tez
