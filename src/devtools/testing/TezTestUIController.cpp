// Scenes that hold one game and start it at once.

#include <list>

#include "data/models/TezGame.h"
#include "devtools/testing/TestDisplay.h"
#include "framework/GameManager.h"
#include "platform/scene/Templates.h"

namespace tez {
namespace {

// Applies one colorblind setting and then starts the game that the scene already holds.
class TezTestUIController final : public Component {
 public:
  explicit TezTestUIController(bool colorblind) : colorblind(colorblind) {}

 private:
  void Start() override {
    // The setting goes in before the game starts. It lives in the shared model, so it outlasts
    // this scene.
    TezGame::Instance().model.showColorblind = colorblind;
    TezGame::Instance().Save();
    GameManager::Instance()->LoadTestGame();
  }

  const bool colorblind;
};

std::list<Template> MakeScenes() {
  // A list keeps each Template at one address while more are added.
  std::list<Template> scenes;
  const auto add = [&](TezGameType game, bool colorblind) {
    // Copies both values, because the template runs this after `add` has returned.
    const auto build = [=](SceneObject& scene) {
      // Without a template the scene still opens, but LoadTestGame finds nothing to start.
      if (!Instantiate(EnumName(game), scene)) CustomDebug::LogError("There is no game template {}", EnumName(game));
      scene.Add<TestDisplay>().Prepare(game);
      scene.Add<TezTestUIController>(colorblind);
    };
    // Game010 with the colorblind setting becomes "TestGame010Colorblind".
    scenes.emplace_back(fmt::format("Test{}{}", EnumName(game), colorblind ? "Colorblind" : ""), build,
                        Template::Kind::Scene);
  };

  add(TezGameType::Template, false);
  add(TezGameType::Game010, true);
  for (const TezGameType game : EnumEnumerable<TezGameType>()) {
    if (game >= TezGameType::Prototype001 && game <= TezGameType::Prototype011) add(game, false);
  }
  return scenes;
}

const std::list<Template> kScenes = MakeScenes();

}  // namespace
}  // namespace tez
