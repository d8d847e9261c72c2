#include "platform/scene/Engine.h"
#include "platform/scene/Templates.h"
#include "platform/ui/SceneView.h"
#include "platform/ui/Widgets.h"

namespace tez {
namespace {

// A button for every scene of the program.
class LoadExamples final : public Component {
  void Awake() override {
    std::vector<Row> rows;
    for (const std::string& name : names) rows.push_back({{"name", name}});
    ListWidget(view, "scenes").SetRows(std::move(rows));
    view.On("loadExample", [this](int index) { LoadExample(names.at(index)); });
  }

  static void LoadExample(const std::string& level) { Engine::Current().LoadScene(level); }

  SceneView view{*this, "LoadExamples"};
  const std::vector<std::string> names = Template::SceneNames();
};

const Template kScene(
    "LoadExamples", [](SceneObject& scene) { scene.Add<LoadExamples>(); }, Template::Kind::Scene);

}  // namespace
}  // namespace tez
