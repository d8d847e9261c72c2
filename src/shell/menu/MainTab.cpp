/*
 * Redraws the main tab from the stored data: the greeting, the week with its streak, and today's
 * games. The tab keeps no copy of that data, so a change in the models shows only after the next
 * UpdateUI.
 */
#include "shell/menu/MainTab.h"

#include <algorithm>

#include "catalogue/TezGameData.h"
#include "data/account/TezUser.h"
#include "data/database/DBTraining.h"
#include "data/training/TrainingDataManager.h"
#include "platform/device/Localisation.h"
#include "shell/panels/TezUIJuicePop.h"

namespace tez {

void MainTab::UpdateUI() {
  helloText.SetText(Localisation::Text("menu/hello", {{"NAME", TezUser::Instance().model.username}}));
  UpdateWeek();
  UpdateTraining();
}

void MainTab::UpdateWeek() {
  // One read of the table for both.
  const DBTraining::Week week = DBTraining::StreakAndWeek();
  currentStreakText.SetNumber(week.streak);
  view.Set("streak", week.streak);
  // c_encoding counts from Sunday as 0, so a Wednesday gives 3.
  view.Set("weekday", static_cast<int>(std::chrono::weekday(Calendar::Today()).c_encoding()));

  std::vector<Row> days;
  for (const bool trained : week.trained) days.push_back({{"trained", trained}});
  trainDayStatus.SetRows(std::move(days));
  TezUIJuicePop::Execute(trainDayStatus.Parent());
}

void MainTab::UpdateTraining() {
  const TezTrainingDataModel& training = TrainingDataManager::Instance()->model;
  std::vector<Row> rows;
  for (const TezTodaysGame& game : training.todaysGames) {
    // A game not yet played gets an empty string, which keeps it apart from one that scored 0.
    rows.push_back({{"name", TezGameDataConst::Get(game.gameType).name},
                    {"category", static_cast<int>(game.categoryType)},
                    {"score", game.score ? std::to_string(game.score->score) : std::string()}});
  }
  todaysGames.SetRows(std::move(rows));
  // The state's numeric value serves as the number of games played, so the order of its
  // enumerators matters. A value beyond kCategoryCount is cut to it.
  view.Set("gamesPlayed", std::min(static_cast<int>(training.state), kCategoryCount));
  startButton.SetCaption(Localisation::Text(training.state == TezTrainingState::Game1 ? "training/today/start"
                                                                                      : "training/today/continue"));
}

}  // namespace tez
