/*
 * Fills a list with one graph per live game. OnShow makes a fresh model for each game and calls
 * Render, which loads the scores into the models and gives the list a function that builds a row
 * from its index. RowOf then measures and draws a graph from the scores held in the model, without
 * going back to the database.
 */
#include "shell/statistics/TezGraphsController.h"

#include "catalogue/TezGameData.h"
#include "data/database/DBScore.h"
#include "platform/device/Localisation.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Random.h"

namespace tez {

TezGraphsController* TezGraphsController::Instance() {
  const auto found = Engine::Current().Scene().FindAll<TezGraphsController>();
  return found.empty() ? nullptr : found.front();
}

void TezGraphsController::OnShow() {
  // This also drops the test scores, so each showing draws new ones.
  graphModels.clear();
  for (const TezGameType gameType : LiveGameTypes()) graphModels.push_back({gameType});
  Render();
}

void TezGraphsController::Render() {
  for (TezGraphModel& model : graphModels) {
    model.scores = testing ? TestScores(model) : DBScore::GetScores(model.gameType, numberOfScores);
  }
  // The list calls back with an index into graphModels, so whoever changes the number of models
  // must set the rows again.
  list.SetRows(static_cast<int>(graphModels.size()), [this](int index) { return RowOf(graphModels.at(index)); });
  list.ScrollToTop();
}

const std::vector<int>& TezGraphsController::TestScores(TezGraphModel& model) const {
  std::vector<int>& scores = model.scoreList;
  // The oldest test scores go first: lowering the number from 20 to 5 keeps the last five, and
  // raising it again adds 15 new ones behind them.
  if (std::ssize(scores) > numberOfScores) scores.erase(scores.begin(), scores.end() - numberOfScores);
  while (std::ssize(scores) < numberOfScores) scores.push_back(Random::Range(0, 125000));
  return scores;
}

Row TezGraphsController::RowOf(const TezGraphModel& model) const {
  // The controller is itself the layout, so changed settings take effect in the next row that is
  // built.
  const TezGraphController graph(model.scores, *this);
  const int count = static_cast<int>(model.scores.size());
  // "No scores" says 0 scores, in the language's plural for 0.
  const std::string caption =
      Localisation::PluralTerm(count == 0 ? "statistics/zeroscores" : "statistics/lastscores", count);
  return {{"name", TezGameDataConst::Get(model.gameType).name},
          {"highScore", graph.maxScore ? std::to_string(*graph.maxScore) : "N/A"},
          {"count", count},
          {"caption", Localisation::Text(caption, {{"SCORECOUNT", std::to_string(count)}})},
          {"top", graph.top},
          {"middle", graph.top / 2},
          {"plot", Drawing{graph.Picture(), graph.plot}}};
}

}  // namespace tez
