/*
 * Fills the closing panel from the day's games, then shows it and starts the stars.
 */
#include "shell/training/TrainingDonePanel.h"

#include "data/database/DBTraining.h"
#include "data/training/TrainingDataManager.h"

namespace tez {

void TrainingDonePanel::Celebrate() {
  std::vector<Row> rows;
  int total = 0;
  for (const TezTodaysGame& game : TrainingDataManager::Instance()->model.todaysGames) {
    // A game without a score counts as 0, both in its row and in the total.
    const int score = game.score ? game.score->score : 0;
    rows.push_back({{"category", static_cast<int>(game.categoryType)}, {"score", score}});
    total += score;
  }
  scores.SetRows(std::move(rows));
  totalScore.SetNumber(total);
  streak.SetNumber(DBTraining::CalculateStreak());

  Show();
  // The stars go back to 0 first, so that a second celebration plays in full too.
  stars.Set("progress", 0);
  Play(stars.Animate("progress", 1, 1.6f).Eased(Ease::OutQuart));
}

}  // namespace tez
