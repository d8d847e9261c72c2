/*
 * Fills the results from the finished game's record and from the stored level, best score and
 * training state. Numbers that changed go through ShowChange, which shows the old value and swaps
 * in the new one a second later.
 */
#include "shell/host/ResultsPanel.h"

#include "catalogue/TezGameData.h"
#include "data/database/DBScore.h"
#include "data/models/TezGame.h"
#include "data/training/TrainingDataManager.h"
#include "shell/panels/TezUIJuicePop.h"

namespace tez {

void ResultsPanel::Fill(const TezAnalyticsGameModel& game) {
  TrainingDataManager& training = *TrainingDataManager::Instance();
  // A delayed change left from an earlier Fill would otherwise write its old number over the new
  // results.
  StopAllRoutines();
  // After the day's sixth game the only way is on.
  closeButton.SetVisible(training.model.state != TezTrainingState::Game6);

  name.SetText(TezGameDataConst::Get(game.gameType).name);
  currentScore.SetNumber(game.score);
  ShowHighScore(game);
  const bool isLevelStored = !TezGame::Instance().model.educatorMode;
  // In educator mode both values are the level just played, so no change is animated.
  ShowChange(level, game.difficulty, isLevelStored ? training.GetDifficulty(game.gameType) : game.difficulty);

  // A game that began yesterday is no part of today's training.
  const bool isTodays = game.isTraining && !training.DidResetDuringGame();
  view.Set("training", isTodays);
  if (const TezTodaysGame* today = training.model.TodaysGame(); today && isTodays) {
    // The state's value counts from 0, so a value of 2 means that this was the third game.
    view.Set("gamesPlayed", static_cast<int>(training.model.state) + 1);
    categoryIcon.Initialize(today->categoryType, false);
    categoryIcon.Animate(0.5f);
  }
}

void ResultsPanel::ShowHighScore(const TezAnalyticsGameModel& game) {
  const std::optional<DBScore> best = DBScore::GetHighScore(game.gameType);
  // A record must be the best score now and beat the one before. With 80 before and 95 now, the
  // number runs from 80 to 95; scoring 95 once more finds 95 as the earlier best and is no record.
  const bool isRecord = best && best->score == game.score && game.highScore < best->score;
  view.Set("record", isRecord);
  if (best) {
    ShowChange(highScore, isRecord ? game.highScore : best->score, best->score);
  } else {
    highScore.SetText("N/A");
  }
}

void ResultsPanel::ShowChange(const TextWidget& text, int from, int to) {
  text.SetNumber(from);
  if (from == to) return;
  Invoke(1, [text, to] {
    text.SetNumber(to);
    ElasticPop(text, 0.7f, 0, 0.45f);
  });
}

}  // namespace tez
