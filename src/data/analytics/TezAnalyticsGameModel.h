#pragma once

#include "catalogue/TezGameType.h"
#include "data/training/TezTrainingState.h"

namespace tez {

// A game that has just ended: the payload of GAME_END.
struct TezAnalyticsGameModel {
  TezGameType gameType = TezGameType::Template;
  // The level and the high score are those from before the game.
  int difficulty = 0;
  int score = 0;
  int highScore = 0;
  // In seconds.
  int totalTime = 0;
  bool isTraining = false;
  TezTrainingState trainingState = TezTrainingState::Game1;
  bool didBackground = false;

  static void Members(auto& self, auto&& member) {
    member("gameType", self.gameType);
    member("difficulty", self.difficulty);
    member("score", self.score);
    member("highScore", self.highScore);
    member("totalTime", self.totalTime);
    member("isTraining", self.isTraining);
    member("trainingState", self.trainingState);
    member("didBackground", self.didBackground);
  }
};

}  // namespace tez
