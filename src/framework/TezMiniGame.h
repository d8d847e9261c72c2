#pragma once

#include <algorithm>

#include "core/CustomDebug.h"
#include "framework/GameTemplate.h"
#include "framework/rules/LookLadder.h"
#include "framework/rules/SpeedGrade.h"
#include "platform/device/Localisation.h"

namespace tez {

// A mini-game's own text: "text1" of game 7 is the term "instructions/game0007/text1".
std::string InstructionOf(TezGameType gameType, std::string_view key, Localisation::Parameters parameters = {});

// The rules that all mini-games share: the level adapts to the answers, and quick answers score more.
class TezMiniGame : public TezLogicController {
 public:
  // Higher difficulties play, and score, as this one.
  static constexpr int maximumDifficulty = 50;
  // What one grade is worth at that level, before it is multiplied by the level.
  static int Points(int level);

 protected:
  // The first thing that a question does: moves the difficulty up or down, and returns the level's row.
  template <class Row, std::size_t kRowCount>
  const Row& BeginQuestion(const Row (&levels)[kRowCount]) {
    ClimbStaircase();
    return levels[std::clamp(levelDifficulty, 1, static_cast<int>(kRowCount)) - 1];
  }

  // A ShowQuestion that has the pre-wait first, before the pieces are made.
  Routine ShowAfterPreWait();

  std::string Instruction(std::string_view key, Localisation::Parameters parameters = {}) const {
    return InstructionOf(GameType(), key, parameters);
  }

  // An unseen piece behind the board, for games that ask when to tap rather than where. Add it once, in Init.
  TezGamePiece& AddTapCatcher() const;

  int Grade(const SpeedGrade& grade, double value) const { return grade.For(value, Difficulty()); }

  // Settles a question with one answer, graded by the question's time or as given.
  void Answer(bool isCorrect, const SpeedGrade& grade) { Answer(isCorrect, Grade(grade, QuestionTimeSpent())); }
  void Answer(bool isCorrect, int grade);

  // One of the `stepCount` answers of a question, graded by the step's time or as given. A wrong one settles the
  // question, and so does the last; after any other, the next step begins.
  void AnswerStep(bool isCorrect, const SpeedGrade& grade, int stepCount) {
    AnswerStep(isCorrect, Grade(grade, StepQuestionTimeSpent()), stepCount);
  }
  void AnswerStep(bool isCorrect, int grade, int stepCount);
  // The correct steps of this question so far.
  int StepsTaken() const { return stepsTaken; }

  // The parts of AnswerStep, for questions that do not simply end after `stepCount` steps.
  void ScoreStep(int grade, int stepCount);
  void NextStep() { ChangeState(TezGameState::SteppingQuestion); }
  void CompleteSteps(int stepCount) { CompleteSteps(stepCount, multiplierSum / stepCount); }
  void CompleteSteps(int stepCount, int averageGrade);

  // Settles the question as wrong.
  void Fail();
  // The same for a moment that was let pass: it spares `weakComboCount` and `multiplierSum`.
  void Miss();

  void GameOver() override;

  // The difficulty of this question, capped at the maximum.
  int levelDifficulty = 0;
  // Answers in a row: quick and correct, correct, and wrong.
  int comboCount = 0;
  int weakComboCount = 0;
  int errorCount = 0;
  int totalCorrect = 0;
  // The sum of this question's step grades.
  int multiplierSum = 0;

 private:
  void ClimbStaircase();
  void Succeed(int grade);

  int stepsTaken = 0;
};

}  // namespace tez
