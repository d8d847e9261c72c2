#include "devtools/testing/DebugOptions.h"

#include <algorithm>
#include <cmath>

#include "data/training/TrainingDataManager.h"
#include "devtools/testing/DocumentDumps.h"
#include "framework/GameManager.h"
#include "shell/statistics/TezGraphsController.h"

namespace tez {
namespace {

std::function<void(int)> OfGraphs(void (*change)(TezGraphsController&, int)) {
  return [change](int argument) {
    TezGraphsController* graphs = TezGraphsController::Instance();
    if (!graphs) return;
    change(*graphs, argument);
    graphs->Render();
  };
}

void SetGraphTesting(TezGraphsController& graphs, int on) { graphs.testing = on; }

void StepNumberOfScores(TezGraphsController& graphs, int step) {
  graphs.numberOfScores = std::clamp(graphs.numberOfScores + step, 0, 100);
}

void StepBarWidthPercent(TezGraphsController& graphs, int step) {
  const float tenths = std::round(graphs.barWidthPercent * 10) + static_cast<float>(step);
  graphs.barWidthPercent = std::clamp(tenths / 10, 0.f, 1.f);
}

}  // namespace

void DebugOptions::Awake() {
  OnChange("graphTesting", OfGraphs(SetGraphTesting));
  OnChange("numberOfScores", OfGraphs(StepNumberOfScores));
  OnChange("barWidthPercent", OfGraphs(StepBarWidthPercent));
  OnChange("SkipQuestion", [](int on) { GameManager::Instance()->skipQuestions = on; });
  OnChange("ResetTraining", [](int) { TrainingDataManager::Instance()->ResetTraining(false, true); });
  OnChange("PrintTrainingModel", [](int) { CustomDebug::Log("{}", DocumentDumps::Training()); });
  OnChange("useGameOneOnly", [](int on) { TrainingDataManager::Instance()->useGameOneOnly = on; });
  OnChange("useFiveMinuteDays", [](int on) { TrainingDataManager::Instance()->useFiveMinuteDays = on; });
}

void DebugOptions::OnChange(std::string action, std::function<void(int)> change) {
  view.On(std::move(action), [this, change = std::move(change)](int argument) {
    change(argument);
    Refresh();
  });
}

void DebugOptions::Refresh() const {
  const TezGraphsController* graphs = TezGraphsController::Instance();
  view.Set("hasGraphs", graphs != nullptr);
  graphTesting.SetOn(graphs && graphs->testing);
  numberOfScores.SetNumber(graphs ? graphs->numberOfScores : 0);
  barWidthPercent.SetText(fmt::format("{:.1f}", graphs ? graphs->barWidthPercent : 0));

  skipQuestion.SetOn(GameManager::Instance()->skipQuestions);
  useGameOneOnly.SetOn(TrainingDataManager::Instance()->useGameOneOnly);
  useFiveMinuteDays.SetOn(TrainingDataManager::Instance()->useFiveMinuteDays);

  userModel.SetText(DocumentDumps::User());
  userInfoModel.SetText(DocumentDumps::UserInfo());
  trainingModel.SetText(DocumentDumps::Training());
  onboardingModel.SetText(DocumentDumps::Onboarding());
}

}  // namespace tez
