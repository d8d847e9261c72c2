#pragma once

#include <algorithm>

#include "core/ShuffleCyclic.h"
#include "devtools/prototypes/Props.h"
#include "framework/GameTemplate.h"

namespace tez::prototypes {

struct Staircase {
  // From this level on, the level stays as it is for the rest of the game.
  int topLevel = 10;
  int comboToClimb = 3;
};

// The loop that the prototypes share in place of the mini-games' rules. They count their own questions, score by speed
// bands, show no mark, and put their English texts and their answers on the stage rather than in the display.
class TezPrototypeLogicController : public TezLogicController {
 public:
  static constexpr int numQuestions = 10;
  // What a correct tap after that many seconds is worth, before it is multiplied by the level.
  static int SpeedBand(double seconds);

 protected:
  explicit TezPrototypeLogicController(Staircase staircase = {}) : staircase(staircase) {}

  // Once, before the first question.
  virtual void SetStage() {}
  // Calls Generate and shows the question. Input opens when it ends.
  virtual Routine PresentQuestion() = 0;
  // Draws a question for the current level.
  virtual void PuzzleGeneration() = 0;

  // Clears the props, moves the level and runs PuzzleGeneration.
  void Generate();
  // Scores a tap. A wrong one ends the question, and so does the last of `numberOfButtonsToTap` correct ones.
  void Answer(bool isCorrect);

  // The current level's row; the last one for every level beyond.
  template <class Row, std::size_t kRowCount>
  const Row& RowOf(const Row (&levels)[kRowCount]) const {
    return levels[std::clamp(Difficulty(), 1, static_cast<int>(kRowCount)) - 1];
  }
  // False in the very question that climbs to the top level.
  bool IsSettledAtTop() const { return settledAtTop; }

  int CurrentQuestion() const { return currentQuestion; }
  // The correct taps of this question so far.
  int NumberOfTapped() const { return numberOfTapped; }
  int ComboCounter() const { return comboCounter; }

  // What stays for the whole game, and what belongs to one question.
  Props* fixtures = nullptr;
  Props* props = nullptr;
  int numberOfButtonsToTap = 1;

 private:
  Routine Init() final;
  Routine ShowQuestion() final;
  void GameOver() final;
  void ClimbStaircase();

  const Staircase staircase;
  bool settledAtTop = false;
  int currentQuestion = 1;
  int numberOfTapped = 0;
  int numCorrect = 0;
  // Questions in a row that were won, and lost.
  int comboCounter = 0;
  int errorCounter = 0;
};

}  // namespace tez::prototypes
