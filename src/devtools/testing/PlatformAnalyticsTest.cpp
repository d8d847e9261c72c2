#include "core/CustomDebug.h"
#include "core/Json.h"
#include "data/analytics/TezAnalyticsGameModel.h"
#include "devtools/testing/ToolScene.h"
#include "platform/scene/Templates.h"
#include "platform/ui/Widgets.h"

namespace tez {
namespace {

// Logs what ten random games would report at their end. Nothing goes to an analytics sink.
class PlatformAnalyticsTest final : public ToolScene {
 public:
  PlatformAnalyticsTest() : ToolScene("AnalyticsTest") {}

 private:
  void Start() override { Go(); }

  void Go() const {
    std::vector<Row> rows;
    for (int i = 0; i < 10; ++i) {
      const std::string json = SerializeObject(TezAnalyticsGameModel{.gameType = RandomOne(LiveGameTypes()),
                                                                     .difficulty = Random::Range(1, 20),
                                                                     .score = Random::Range(0, 100),
                                                                     .highScore = Random::Range(20, 120),
                                                                     .totalTime = Random::Range(20, 120),
                                                                     .isTraining = RandomBoolean(),
                                                                     .trainingState = RandomEnum<TezTrainingState>(),
                                                                     .didBackground = RandomBoolean()});
      CustomDebug::Log("{}", json);
      rows.push_back({{"json", json}});
    }
    ListWidget(view, "records").SetRows(std::move(rows));
  }
};

const Template kScene(
    "AnalyticsTest", [](SceneObject& scene) { scene.Add<PlatformAnalyticsTest>(); }, Template::Kind::Scene);

}  // namespace
}  // namespace tez
