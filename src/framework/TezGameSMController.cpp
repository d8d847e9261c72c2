/*
 * Runs a game as a state machine whose enter handlers are mostly routines: they await the logic's
 * work for the state and then move on. Input goes to the logic in Processing, which has no
 * handler, so the logic itself must cause the next change. A pause is a flag beside the machine,
 * which lets the state survive it. One stopwatch serves both the session time and the answer
 * times.
 */
#include "framework/TezGameSMController.h"

#include "catalogue/TezEvent.h"
#include "data/analytics/AnalyticsManager.h"
#include "data/analytics/TezAnalyticsGameModel.h"
#include "data/database/DBScore.h"
#include "data/training/TrainingDataManager.h"
#include "framework/GameManager.h"
#include "framework/TezLogicController.h"

namespace tez {

using enum TezGameState;

void TezGameSMController::Awake() {
  // The watch starts on leaving Initializing, so the setup does not count as play.
  stateMachine.Configure(
      Initializing, [this] { StartRoutine(Initializing_Enter()); }, [this] { sessionWatch.Restart(); });
  stateMachine.Configure(ShowingQuestion, [this] { StartRoutine(ShowingQuestion_Enter()); });
  stateMachine.Configure(SteppingQuestion, [this] { StartRoutine(SteppingQuestion_Enter()); });
  stateMachine.Configure(
      WaitingForInput, [this] { StartRoutine(WaitingForInput_Enter()); }, [this] { WaitingForInput_Exit(); });
  stateMachine.Configure(Processing);
  stateMachine.Configure(Ended, [this] { Ended_Enter(); });
}

TezLogicController& TezGameSMController::LogicController() const { return *Object().Get<TezLogicController>(); }

TezGameType TezGameSMController::GameType() const { return LogicController().GameType(); }

TezGameState TezGameSMController::GameState() const {
  // Before Initiate the machine has no state, and this reports Initializing.
  return paused ? Paused : stateMachine.Current().value_or(Initializing);
}

void TezGameSMController::ChangeState(TezGameState state) { stateMachine.ChangeState(state); }

void TezGameSMController::Initiate() {
  // The machine has a state from the first call on, so a second call does nothing.
  if (IsInitiated()) return;
  // Fixes the starting level and the earlier best score, which the final report needs.
  LogicController().Initiate();
  LogLevelEvent(StandardAnalytics::kEventLevelStart);
  ChangeState(Initializing);
}

void TezGameSMController::Pause() {
  if (!IsGameActive()) return;
  paused = true;
  // The watch does not run during Initializing. Without this flag, a pause there would make Resume
  // start it too early.
  wasWatchRunning = sessionWatch.IsRunning();
  sessionWatch.Stop();
  Engine::Current().clock.timeScale = 0;
  LogicController().Pause();
}

void TezGameSMController::Resume() {
  if (!paused) return;
  paused = false;
  if (wasWatchRunning) sessionWatch.Start();
  Engine::Current().clock.timeScale = 1;
  LogicController().Resume();
}

// Leaves the state and the counters as they are, which is why the host has to remove the game. The
// clock is set running because the call can come during a pause.
void TezGameSMController::Restart() {
  LogicController().Restart();
  Engine::Current().clock.timeScale = 1;
  LogLevelEvent(StandardAnalytics::kEventLevelStart);
}

void TezGameSMController::Quit() {
  LogicController().Quit();
  Engine::Current().clock.timeScale = 1;
  LogLevelEvent(StandardAnalytics::kEventLevelEnd);
}

void TezGameSMController::LogLevelEvent(std::string_view event) const {
  AnalyticsManager::LogEvent(event, {{StandardAnalytics::kParameterLevelName, static_cast<int>(GameType())}});
}

template <class Input>
void TezGameSMController::HandToLogic(Input& input) {
  // Leaving WaitingForInput first brings the time totals up to date before the logic judges the
  // answer. The state is not checked here, so callers must offer input only while it is open.
  ChangeState(Processing);
  const int question = questionNumber;
  CustomDebug::Log("Process Start - {}", question);
  LogicController().Process(input);
  CustomDebug::Log("Process End - {}", question);
}

void TezGameSMController::Process(TezGamePiece& tappedPiece) { HandToLogic(tappedPiece); }

void TezGameSMController::Process(TezGameUIButtonPressedType button) { HandToLogic(button); }

Routine TezGameSMController::Initializing_Enter() {
  CustomDebug::Log("Initializing state entered");
  co_await NextFrame();
  CustomDebug::Log("Initialize Start");
  co_await LogicController().Init();
  CustomDebug::Log("Initialize End");
  ChangeState(ShowingQuestion);
}

Routine TezGameSMController::ShowingQuestion_Enter() {
  CustomDebug::Log("ShowingQuestion state entered");
  ++questionNumber;
  questionStep = 0;
  questionTimeSpent = stepQuestionTimeSpent = 0;
  // A skipped question is never built, so its logic has no pieces when the random answer comes.
  if (GameManager::Instance()->SkipsQuestions()) {
    CustomDebug::LogWarning("Showing Question: Skipping Question...");
  } else {
    co_await NextFrame();
    CustomDebug::Log("Show Question Start - {}", questionNumber);
    co_await LogicController().ShowQuestion();
    CustomDebug::Log("Show Question End - {}", questionNumber);
  }
  OpenInputAfter(ShowingQuestion);
}

Routine TezGameSMController::SteppingQuestion_Enter() {
  CustomDebug::Log("SteppingQuestion state entered");
  ++questionStep;
  // Only the step's time starts again. Input open for 2 s and then for 3 s in the next step gives
  // 5 s for the question and 3 s for the step.
  stepQuestionTimeSpent = 0;
  co_await NextFrame();
  co_await LogicController().StepQuestion();
  OpenInputAfter(SteppingQuestion);
}

// If NextQuestion ran while the question was still being shown, the machine is in Processing and
// the next change is under way. Opening input would then revive a settled question.
void TezGameSMController::OpenInputAfter(TezGameState state) {
  // Something that moves may have settled the question in the meantime.
  if (stateMachine.Current() == state) ChangeState(WaitingForInput);
}

Routine TezGameSMController::WaitingForInput_Enter() {
  // Answer times count from here, on the session watch, so pauses do not add to them.
  questionStartTime = SessionTimeSpent();
  if (GameManager::Instance()->SkipsQuestions()) {
    CustomDebug::LogWarning("WaitingForInput: Skipping Question...");
    LogicController().NextQuestion(RandomBoolean());
    co_return;
  }
  const int step = questionStep;
  SendEvent(TezEvent::GAME_ENABLE_BUTTONS);
  co_await NextFrame();
  // Input may have closed during that frame, or reopened for another step. The check keeps this
  // routine from starting the wait of a step that is not its own.
  if (IsInputOpen() && step == questionStep) co_await LogicController().WaitForInput();
}

void TezGameSMController::WaitingForInput_Exit() {
  const double waited = QuestionTimeSpentThusFar();
  questionTimeSpent += waited;
  stepQuestionTimeSpent += waited;
  SendEvent(TezEvent::GAME_DISABLE_BUTTONS);
  CustomDebug::Log("question time spent: {}", questionTimeSpent);
  CustomDebug::Log("step question time spent: {}", stepQuestionTimeSpent);
}

// The watch stops first, so the total time in the report is final. GameOver runs before the score
// is stored and can still change it. GAME_END goes out last, when the results are already saved.
void TezGameSMController::Ended_Enter() {
  TezLogicController& logic = LogicController();
  TrainingDataManager& training = *TrainingDataManager::Instance();
  sessionWatch.Stop();
  logic.GameOver();
  logic.SaveScore();
  if (isTraining) training.SetTodaysScore(logic.DbScore());
  training.UpdateBrainQuotient();
  LogLevelEvent(StandardAnalytics::kEventLevelEnd);
  SendEvent(TezEvent::GAME_END, logic.AnalyticsGameModel());
}

}  // namespace tez
