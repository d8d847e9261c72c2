#pragma once

#include <algorithm>

#include "catalogue/TezGameType.h"
#include "framework/TezQuestionData.h"
#include "platform/scene/Clock.h"
#include "platform/scene/Component.h"
#include "platform/scene/StateMachine.h"

namespace tez {

class TezGamePiece;
class TezLogicController;

enum class TezGameState { Initializing, ShowingQuestion, WaitingForInput, Processing, SteppingQuestion, Paused, Ended };

// Drives one game through its questions: it counts and times them, hands input to the logic on the same object, and
// stores and reports the result.
//
//   Initializing -> ShowingQuestion -> WaitingForInput -> Processing -> ShowingQuestion or Ended
//                                             ^----- SteppingQuestion <--'
class TezGameSMController : public Component {
 public:
  TezLogicController& LogicController() const;
  TezGameType GameType() const;

  void Initiate();
  void Pause();
  void Resume();
  // After either of these the host removes the game.
  void Restart();
  void Quit();

  void Process(TezGamePiece& tappedPiece);
  void Process(TezGameUIButtonPressedType button);
  void ChangeState(TezGameState state);

  // A pause hides the state that the game is in.
  TezGameState GameState() const;
  // Stays true through a pause.
  bool IsInputOpen() const { return stateMachine.Current() == TezGameState::WaitingForInput; }
  bool IsGameActive() const { return IsInitiated() && !paused && GameState() != TezGameState::Ended; }
  bool IsGamePaused() const { return IsInitiated() && paused; }

  // From 1; 0 before the first question.
  int QuestionNumber() const { return questionNumber; }
  // From 0.
  int QuestionStep() const { return questionStep; }
  // Real seconds of play, without pauses.
  double SessionTimeSpent() const { return sessionWatch.Seconds(); }
  // Since input last opened. A tap may have arrived just before.
  double QuestionTimeSpentThusFar() const { return std::max(0.0, SessionTimeSpent() - questionStartTime); }

  bool isTraining = false;
  // Seconds that input was open, up to the moment it last closed.
  double questionTimeSpent = 0;
  double stepQuestionTimeSpent = 0;

 private:
  void Awake() override;
  bool IsInitiated() const { return stateMachine.Current().has_value(); }
  void LogLevelEvent(std::string_view event) const;
  template <class Input>
  void HandToLogic(Input& input);

  Routine Initializing_Enter();
  Routine ShowingQuestion_Enter();
  Routine SteppingQuestion_Enter();
  Routine WaitingForInput_Enter();
  void WaitingForInput_Exit();
  void Ended_Enter();
  void OpenInputAfter(TezGameState state);

  StateMachine<TezGameState> stateMachine;
  bool paused = false;
  bool wasWatchRunning = false;
  Stopwatch sessionWatch;
  double questionStartTime = 0;
  int questionNumber = 0;
  int questionStep = 0;
};

// Every game is played one tap at a time, so there is no other kind of machine.
using TezSingleTapSMController = TezGameSMController;

}  // namespace tez
