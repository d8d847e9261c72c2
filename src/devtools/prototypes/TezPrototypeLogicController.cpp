/*
 * Runs the question loop of the prototypes: it sets up two layers of props, has questions drawn
 * and shown, and turns taps into score and level. Unless the game ends, Answer sends it back to
 * showing the question, and ShowQuestion presents a new one only when numberOfTapped is 0 again.
 * Answer just keeps the streaks. Generate acts on them, so the level moves right before the next
 * question is drawn.
 */
#include "devtools/prototypes/TezPrototypeLogicController.h"

#include "core/CustomDebug.h"

namespace tez::prototypes {
namespace {

struct Band {
  double below;
  int points;
};

constexpr Band kBands[] = {
    {0.25, 250}, {0.5, 200}, {0.75, 150}, {1.0, 100}, {1.25, 80},
    {1.5, 60},   {1.75, 50}, {2.0, 40},   {2.5, 30},  {3.0, 20},
};
constexpr int kSlowestBand = 10;
constexpr int kErrorsToFall = 3;

}  // namespace

int TezPrototypeLogicController::SpeedBand(double seconds) {
  // Finds the first band whose limit is above the time, so the limits must rise. A time on a limit
  // gets the slower band: 0.2 gives 250 points, 0.25 gives 200, and 3 or more the slowest band.
  const auto* band = std::ranges::upper_bound(kBands, seconds, {}, &Band::below);
  return band == std::end(kBands) ? kSlowestBand : band->points;
}

Routine TezPrototypeLogicController::Init() {
  // At level 0 each correct tap would score nothing, as Answer multiplies by the level.
  if (Difficulty() == 0) SetDifficulty(1);
  fixtures = &Object().AddChild("Fixtures").Add<Props>(SortingLayer::Static);
  props = &Object().AddChild("Props").Add<Props>(SortingLayer::Mid);
  SetStage();
  co_await NextFrame();
}

// Every tap comes back through here, so that each is timed on its own.
Routine TezPrototypeLogicController::ShowQuestion() {
  if (numberOfTapped == 0) co_await PresentQuestion();
}

void TezPrototypeLogicController::Generate() {
  CustomDebug::Log("Running Generator.");
  props->Clear();
  settledAtTop = Difficulty() >= staircase.topLevel;
  if (!settledAtTop) ClimbStaircase();
  PuzzleGeneration();
  CustomDebug::Log("Done Generating.");
}

void TezPrototypeLogicController::ClimbStaircase() {
  if (comboCounter == staircase.comboToClimb) {
    SetDifficulty(Difficulty() + 1);
    // Starting over means that the next climb takes a full new streak.
    comboCounter = 0;
  } else if (errorCounter == kErrorsToFall && Difficulty() > 1) {
    SetDifficulty(Difficulty() - 1);
    errorCounter = 0;
  }
}

void TezPrototypeLogicController::Answer(bool isCorrect) {
  if (isCorrect) {
    ++numCorrect;
    ++numberOfTapped;
    // On level 3, a correct tap after 0.6 seconds adds 150 * 3 = 450.
    SetScore(Score() + SpeedBand(QuestionTimeSpent()) * Difficulty());
  }
  CustomDebug::Log("{}!!! Question Time: {} score: {}", isCorrect ? "CORRECT" : "WRONG", QuestionTimeSpent(), Score());

  if (!isCorrect || numberOfTapped == numberOfButtonsToTap) {
    if (currentQuestion == numQuestions) return ChangeState(TezGameState::Ended);
    // A win clears the errors and a loss clears the combo, so at most one of the two is above 0.
    comboCounter = isCorrect ? comboCounter + 1 : 0;
    errorCounter = isCorrect ? 0 : errorCounter + 1;
    numberOfTapped = 0;
    ++currentQuestion;
  }
  ChangeState(TezGameState::ShowingQuestion);
}

void TezPrototypeLogicController::GameOver() {
  CustomDebug::Log("Game Over: Total Correct - {}", numCorrect);
  CustomDebug::Log("Game Over: Time Spent on Answering - {}", QuestionTimeSpent());
}

}  // namespace tez::prototypes
