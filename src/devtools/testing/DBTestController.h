#pragma once

#include <filesystem>

#include "data/training/TezTrainingDataModel.h"

namespace tez {

// Loads a saved set of scores into the database, and rebuilds a training document from them. An operation that cannot
// read a file or write the table throws std::runtime_error, and has then changed nothing.
struct DBTestController {
  // Replaces the score table by the rows of the scores file.
  void LoadScoreEntity() const;
  TezTrainingDataModel TrainingEntity() const;
  // Loads the scores, gives the training file's document the levels of those scores, and logs it. It is not saved.
  TezTrainingDataModel GenerateTrainingModel() const;

  // Compressed text, as in the cloud entities "Scores" and "TrainingData".
  std::filesystem::path scoresFile;
  std::filesystem::path trainingFile;
  // How far ahead the rebuilt document is stamped.
  int hoursFromNow = 0;
};

}  // namespace tez
