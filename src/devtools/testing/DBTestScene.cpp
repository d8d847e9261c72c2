#include "core/CustomDebug.h"
#include "data/database/DBScore.h"
#include "devtools/testing/DBTestController.h"
#include "devtools/testing/ToolScene.h"
#include "platform/scene/Global.h"
#include "platform/scene/Templates.h"
#include "platform/ui/Widgets.h"

namespace tez {
namespace {

// The controls of the database tool, whose files the command line has named.
class DBTestScene final : public ToolScene {
 public:
  DBTestScene() : ToolScene("DBTest") {}

 private:
  void Awake() override {
    ShowFile("scoresFile", tool.scoresFile);
    ShowFile("trainingFile", tool.trainingFile);
    hours.SetNumber(tool.hoursFromNow);
    view.On("hoursFromNow", [this](int step) { hours.SetNumber(tool.hoursFromNow += step); });
    OnOperation(
        "loadScores", [this] { tool.LoadScoreEntity(); }, "");
    OnOperation(
        "generateTraining", [this] { tool.GenerateTrainingModel(); }, " The training document is in the log.");
  }

  void ShowFile(std::string_view name, const std::filesystem::path& file) const {
    TextWidget(view, name).SetText(file.empty() ? "none" : file.string());
  }

  void OnOperation(std::string action, std::function<void()> operation, std::string note) {
    view.On(std::move(action), [=, this] {
      try {
        operation();
        Report(true, fmt::format("Scores in the table: {}.{}", DBScore::SelectAll().size(), note));
      } catch (const std::runtime_error& failure) {
        CustomDebug::LogError("{}", failure.what());
        Report(false, failure.what());
      }
    });
  }

  void Report(bool succeeded, std::string text) const {
    view.Set("failed", !succeeded);
    outcome.SetText(std::move(text));
  }

  DBTestController& tool = Global<DBTestController>();
  TextWidget hours{view, "hoursFromNow"};
  TextWidget outcome{view, "outcome"};
};

const Template kScene(
    "DBTest", [](SceneObject& scene) { scene.Add<DBTestScene>(); }, Template::Kind::Scene);

}  // namespace
}  // namespace tez
