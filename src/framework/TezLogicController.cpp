/*
 * Supplies what the mini-games share: building a question in fixed steps, settling it once,
 * showing the mark and moving the state machine on. A deriving class judges the input and calls
 * NextQuestion, directly or through a time limit. Score, level and texts leave as events, so
 * nothing here refers to a display. Awake has to come first, since it finds the state machine and
 * settles the game type on which the level depends.
 */
#include "framework/TezLogicController.h"

#include <algorithm>

#include "catalogue/TezEvent.h"
#include "core/RandomPoint.h"
#include "data/analytics/AnalyticsManager.h"
#include "data/analytics/TezAnalyticsGameModel.h"
#include "data/database/DBScore.h"
#include "data/models/TezGame.h"
#include "data/training/TrainingDataManager.h"
#include "framework/GameManager.h"

namespace tez {
namespace {

constexpr double kMarkTime = 0.7;
constexpr int kPlacementTries = 10000;
constexpr int kCrowdRetries = 100;

}  // namespace

void TezLogicController::Awake() {
  // The state machine must be on the object before the logic is added, as GameTemplate does it.
  gameSMController = Object().Get<TezGameSMController>();
  if (!gameSMController) {
    throw std::logic_error("Please make sure TezGameSMController is also present on any TezGameSMController objects");
  }
  // The type comes from the object's name, so a template must bear the name of its enum value.
  // Other names fall back to Template.
  gameType = EnumByName<TezGameType>(Object().name).value_or(TezGameType::Template);
  difficulty = TrainingDataManager::Instance()->GetDifficulty(gameType);
  board = Board(AddPool("GamePiecePool"));
}

void TezLogicController::Initiate() {
  // Comes before the copy below, so results are recorded under the adjusted level.
  if (kIsDebugBuild && difficultyAdjustment > 0) difficulty = difficultyAdjustment;
  startDifficulty = difficulty;
  const auto best = DBScore::GetHighScore(gameType);
  startHighScore = best ? best->score : 0;
  Object().AddChild("PhysicsBox_" + std::string(EnumName(GameData().uiType))).Add<Walls>(GameBounds());
}

Routine TezLogicController::Init() { co_await NextFrame(); }

Routine TezLogicController::ShowQuestion() {
  InitPieces();
  PlacePieces();
  co_await Seconds(QuestionPreWaitTime());
  // The text changes after the pre-wait, just before the pieces start to show.
  UpdateInstructions();
  co_await StartPieces();
}

Routine TezLogicController::StepQuestion() { co_await NextFrame(); }

Routine TezLogicController::WaitForInput() { co_return; }

Routine TezLogicController::StartPieces() {
  ShowAll(board);
  co_await NextFrame();
}

void TezLogicController::GameOver() {
  CustomDebug::Log("Game Over: Time Spent on Answering - {}", QuestionTimeSpent());
}

void TezLogicController::SetScore(float value) {
  // A change sends the event even if the cut to int hides it: going from 10.2 to 10.7 reports 10
  // again.
  if (std::exchange(score, value) != value) SendEvent(TezEvent::GAME_UPDATE_SCORE, static_cast<int>(score));
}

void TezLogicController::SetDifficulty(int value) {
  if (value == difficulty) return;
  // Compares with the old level, so it has to run before the assignment.
  AnalyticsManager::LogEvent(value > difficulty ? "difficulty_increase" : "difficulty_decrease",
                             {{"level", value}, {"gametype", static_cast<int>(gameType)}});
  difficulty = value;
  SendEvent(TezEvent::GAME_UPDATE_DIFFICULTY, difficulty);
}

int TezLogicController::ChangeDifficulty(bool increment) {
  // At a limit the level stays, 100 for instance, but the event still goes out. Unlike
  // SetDifficulty, this logs no analytics event.
  difficulty = increment ? std::min(difficulty + 1, 100) : std::max(difficulty - 1, 1);
  SendEvent(TezEvent::GAME_UPDATE_DIFFICULTY, difficulty);
  return difficulty;
}

void TezLogicController::NextQuestion(bool isCorrect) {
  // Both numbers are 0 before the first question, so a call that early does nothing either.
  if (IsQuestionSettled()) return;
  settledQuestion = QuestionNumber();
  // A time limit strikes while input is open. This closes it and adds up the answer time before
  // StopPieces runs.
  ChangeState(TezGameState::Processing);
  // No logic judged a skipped question, so a correct one earns a flat 10 points here.
  if (isCorrect && GameManager::Instance()->SkipsQuestions()) SetScore(score + 10);
  StopPieces();
  StartRoutine(DisplayCorrectWrong(isCorrect));
}

Routine TezLogicController::DisplayCorrectWrong(bool isCorrect) {
  SendEvent(TezEvent::GAME_NEXT_QUESTION, isCorrect);
  co_await Seconds(kMarkTime);
  // The board must be empty before ShowingQuestion builds the next question on it.
  ResetPieces();
  // The last question is found by equality, so `totalQuestions` must not drop below the current
  // number during play.
  ChangeState(IsLastQuestion() ? TezGameState::Ended : TezGameState::ShowingQuestion);
}

Routine TezLogicController::WaitForInputThreshold(double threshold, std::function<void()> action) {
  const TezGameSMController& machine = *gameSMController;
  const int question = QuestionNumber();
  const int step = QuestionStep();
  // Input may have closed and opened again for another step or question, so being open is not
  // enough. A pause does not end the wait, because IsInputOpen stays true through it.
  const auto isStillOpen = [&] {
    return question == QuestionNumber() && step == QuestionStep() && machine.IsInputOpen();
  };
  // Waits again for whatever is missing: with a threshold of 5 s and 4.9 s on the watch after the
  // first wait, 0.1 s more.
  while (isStillOpen() && machine.QuestionTimeSpentThusFar() < threshold) {
    co_await Seconds(threshold - machine.QuestionTimeSpentThusFar());
  }
  // The loop also ends when the step does, and then the action must not run.
  if (isStillOpen()) action();
}

void TezLogicController::ConfigureUIText(std::string text, bool isInstruction,
                                         std::optional<TezGamePieceModel> model) const {
  // The named type selects the overload; a bare {} would fit the texts as well as the pieces.
  ConfigureUIText(std::move(text), isInstruction, Looks{}, model);
}

void TezLogicController::ConfigureUIText(std::string text, bool isInstruction, std::vector<std::string> btnTexts,
                                         std::optional<TezGamePieceModel> model) const {
  SendEvent(TezEvent::GAME_UPDATE_INSTRUCTIONS,
            TezQuestionData{std::move(text), isInstruction, std::move(btnTexts), {}, model});
}

void TezLogicController::ConfigureUIText(std::string text, bool isInstruction, Looks btnPieces,
                                         std::optional<TezGamePieceModel> model) const {
  SendEvent(TezEvent::GAME_UPDATE_INSTRUCTIONS,
            TezQuestionData{std::move(text), isInstruction, {}, std::move(btnPieces), model});
}

bool TezLogicController::PlacePiecesRandomly(const Pieces& pieces, const Veto& isInvalidPiece,
                                             const std::function<void(TezGamePiece&)>& placedPieceAction) const {
  const Bounds area = GameBounds();
  Pieces placed;
  const auto isVetoed = [&](const TezGamePiece& piece, const TezGamePiece* other) {
    return isInvalidPiece && isInvalidPiece(piece.Position(), piece, other);
  };
  const auto fits = [&](const TezGamePiece& piece) {
    if (placed.empty()) return !isVetoed(piece, nullptr);
    return std::ranges::none_of(placed, [&](const TezGamePiece* other) {
      // Two pieces of radius 0.5 may touch at a distance of exactly 1, but come no closer.
      return Distance(piece.Position(), other->Position()) < piece.ColliderRadius() + other->ColliderRadius() ||
             isVetoed(piece, other);
    });
  };

  for (TezGamePiece* piece : pieces) {
    int tries = 0;
    do {
      piece->SetPosition(RandomPoint(area, piece->ColliderRadius()));
      // The count is per piece. After 10000 rejected positions the next one is set but not tested,
      // and the piece stays there.
      if (++tries > kPlacementTries) {
        CustomDebug::LogWarning("infinite loop detected");
        return false;
      }
    } while (!fits(*piece));
    CustomDebug::Log("new position ({}, {}) generated with {} iterations", piece->Position().x, piece->Position().y,
                     tries);
    placed.push_back(piece);
    if (placedPieceAction) placedPieceAction(*piece);
  }
  return true;
}

void TezLogicController::PlaceCrowdRandomly(const Pieces& pieces, const Veto& isInvalidPiece) const {
  // One first pass and up to 100 retries make 101 in all, each placing every piece anew. If all
  // fail, the pieces stay where the last pass left them.
  for (int attempt = 0; attempt <= kCrowdRetries; ++attempt) {
    if (PlacePiecesRandomly(pieces, isInvalidPiece)) return;
  }
  CustomDebug::LogError("{} -- PlacePiecesRandomly loop exceeded {}.", EnumName(gameType), kCrowdRetries);
}

void TezLogicController::SaveScore() const {
  DbScore().Insert();
  // Keeps the level reached for the next game, whereas the score record carries the level at the
  // start. In educator mode the stored level is left alone.
  if (!TezGame::Instance().model.educatorMode) TrainingDataManager::Instance()->SetDifficulty(gameType, difficulty);
}

// The cast drops the fraction, so 87.9 is stored as 87.
DBScore TezLogicController::DbScore() const {
  return {
      .gameTypeId = gameType, .difficulty = startDifficulty, .score = static_cast<int>(score), .timestamp = UtcNow()};
}

// The total time is read from the session watch, which Ended_Enter has stopped by then, and is cut
// to whole seconds.
TezAnalyticsGameModel TezLogicController::AnalyticsGameModel() const {
  return {.gameType = gameType,
          .difficulty = startDifficulty,
          .score = static_cast<int>(score),
          .highScore = startHighScore,
          .totalTime = static_cast<int>(gameSMController->SessionTimeSpent()),
          .isTraining = gameSMController->isTraining,
          .trainingState = TrainingDataManager::Instance()->model.state,
          .didBackground = GameManager::Instance()->didBackground};
}

}  // namespace tez
