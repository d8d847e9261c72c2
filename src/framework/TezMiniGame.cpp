/*
 * Turns answers into score, streaks and difficulty. BeginQuestion runs ClimbStaircase, which reads
 * the streaks left by earlier answers and moves the difficulty by at most one, so an answer takes
 * effect on the level when the next question begins. Answer settles a question at once, while
 * AnswerStep scores it piecemeal until CompleteSteps. Succeed, Fail and Miss update the streaks
 * before they call NextQuestion.
 */
#include "framework/TezMiniGame.h"

namespace tez {
namespace {

// Indexed by level: levels 1 to 25 give 10, level 26 gives 11 and level 50 gives 25. Raising
// maximumDifficulty without adding entries would leave zeros at the end.
constexpr std::array<int, TezMiniGame::maximumDifficulty + 1> kPoints = {
    0,  10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10,
    11, 12, 13, 14, 15, 15, 15, 15, 15, 16, 16, 16, 17, 18, 19, 20, 21, 21, 22, 22, 23, 23, 24, 24, 25};

constexpr int kHighestDifficulty = 100;
constexpr int kComboToClimb = 3;
constexpr int kWeakComboToClimb = 6;
constexpr int kErrorsToFall = 3;
// Up to this difficulty one very quick answer is enough to climb.
constexpr int kFastTrackDifficulty = 9;

}  // namespace

std::string InstructionOf(TezGameType gameType, std::string_view key, Localisation::Parameters parameters) {
  return Localisation::Text(fmt::format("instructions/game{:04}/{}", static_cast<int>(gameType), key), parameters);
}

int TezMiniGame::Points(int level) { return kPoints.at(level); }

void TezMiniGame::ClimbStaircase() {
  if ((comboCount == kComboToClimb || weakComboCount == kWeakComboToClimb) && Difficulty() < kHighestDifficulty) {
    SetDifficulty(Difficulty() + 1);
    comboCount = weakComboCount = 0;
  } else if (errorCount == kErrorsToFall && Difficulty() > 1) {
    SetDifficulty(Difficulty() - 1);
    errorCount = 0;
  }
  // The stored difficulty can go on to 100 while the level stops at 50, so a player at 73 plays
  // level 50 and must fall below 50 to get an easier one.
  levelDifficulty = std::clamp(Difficulty(), 1, maximumDifficulty);
  stepsTaken = 0;
  CustomDebug::Log("Generating Question Start");
}

Routine TezMiniGame::ShowAfterPreWait() {
  co_await Seconds(QuestionPreWaitTime());
  InitPieces();
  PlacePieces();
  UpdateInstructions();
  co_await StartPieces();
}

TezGamePiece& TezMiniGame::AddTapCatcher() const {
  auto& catcher = Object().AddChild("TapCatcher").Add<TezGamePiece>();
  catcher.showHalo = false;
  catcher.SetLayer(TezGameLayer::Background);
  // Larger than any screen.
  catcher.collider->boxSize = {1000, 1000};
  return catcher;
}

void TezMiniGame::Answer(bool isCorrect, int grade) {
  if (!isCorrect) return Fail();
  SetScore(Score() + grade * Points(levelDifficulty) * levelDifficulty);
  Succeed(grade);
}

void TezMiniGame::AnswerStep(bool isCorrect, int grade, int stepCount) {
  if (!isCorrect) return Fail();
  ScoreStep(grade, stepCount);
  if (stepsTaken < stepCount) return NextStep();
  CompleteSteps(stepCount);
}

void TezMiniGame::ScoreStep(int grade, int stepCount) {
  ++stepsTaken;
  multiplierSum += grade;
  // The division drops a remainder that CompleteSteps pays later. At level 50 with 3 steps, 25 / 3
  // gives a share of 8, and the remaining 1 adds 1 * 50 * 10 = 500 at the end.
  const int share = Points(levelDifficulty) / stepCount;
  SetScore(Score() + grade * share * levelDifficulty);
}

void TezMiniGame::CompleteSteps(int stepCount, int averageGrade) {
  // What did not divide evenly among the steps is paid at the best grade.
  SetScore(Score() + Points(levelDifficulty) % stepCount * levelDifficulty * 10);
  multiplierSum = 0;
  Succeed(averageGrade);
}

void TezMiniGame::Succeed(int grade) {
  CustomDebug::Log("CORRECT.");
  if (grade > 5) ++comboCount;
  // Jumps straight to the count that ClimbStaircase tests for. Above difficulty 9 the same grade
  // adds just one to the streak.
  if (grade > 7 && Difficulty() <= kFastTrackDifficulty) comboCount = kComboToClimb;
  ++weakComboCount;
  ++totalCorrect;
  errorCount = 0;
  NextQuestion(true);
}

void TezMiniGame::Fail() {
  // Miss makes this check too, but a late call must not get as far as clearing the counters here.
  if (IsQuestionSettled()) return;
  weakComboCount = multiplierSum = 0;
  Miss();
}

void TezMiniGame::Miss() {
  if (IsQuestionSettled()) return;
  CustomDebug::Log("WRONG.");
  comboCount = 0;
  ++errorCount;
  NextQuestion(false);
}

void TezMiniGame::GameOver() {
  CustomDebug::Log("Game Over: Total Correct - {}", totalCorrect);
  TezLogicController::GameOver();
}

}  // namespace tez
