#pragma once

#include <functional>
#include <optional>

#include "core/Singleton.h"
#include "data/training/TezTrainingDataModel.h"

namespace tez {

// Owns the training document: picks six games each local day, steps through them, and keeps every game's level.
class TrainingDataManager : public Singleton<TrainingDataManager> {
 public:
  // 1 for a game without a stored level.
  int GetDifficulty(TezGameType gameType) const;
  void SetDifficulty(TezGameType gameType, int newDifficulty);
  // Raises each game's level to the highest at which it was ever played.
  void RecalculateDifficultyLevel();
  // The same, once per installation.
  void CheckRecalculateLevels();

  bool ShouldInitializeToday() const;
  // Picks new games if a new day has begun or `forceReset` is set, and sends UI_UPDATED either way.
  void ResetTraining(bool forceModelDefaultTime = false, bool forceReset = false);
  // Call it whenever a game is loaded: that game belongs to the current day.
  void OnGameLoaded() { didResetDuringGame = false; }
  // The loaded training game belongs to the day before.
  bool DidResetDuringGame() const { return didResetDuringGame; }
  // Hands a training game's row to the current entry, unless the game belonged to the day before.
  void SetTodaysScore(const DBScore& score);
  TezTrainingState NextState() const;
  // Moves on after a training game, and counts the day after the sixth.
  void CalculateNextState();
  // Swaps the current game for another of its category, and sends UI_CURRENTGAMECHANGED.
  void ChangeCurrentGame(bool isGameStart);

  void MigrateToDBTraining() const;
  void UpdateBrainQuotient();

  void SaveModel();
  // Saves the given document, or a fresh one, in place of this one.
  void ResetModel(std::optional<TezTrainingDataModel> newModel);

  TezTrainingDataModel model = TezTrainingDataModel::Load();

  // Set by the layers above.
  std::function<bool()> isTrainingGameLoaded = [] { return false; };
  std::function<bool()> isAuthenticated = [] { return false; };
  // Where the rating prompt listens.
  Signal<> dayCompleted;

  // Debug options.
  bool useGameOneOnly = false;
  bool useFiveMinuteDays = false;

 private:
  void Start() override { ResetTrainingAtMidnight(); }
  void OnApplicationPause(bool inBackground) override;

  void ResetTrainingAtMidnight();
  void CountTrainingDay();
  void StampAndSave();

  bool didResetDuringGame = false;
  Engine::Alarm midnight;
};

}  // namespace tez
