#pragma once

#include "core/Singleton.h"
#include "framework/TezGameSMController.h"

namespace tez {

// The one way to the loaded game. Every operation tolerates that there is none.
class GameManager final : public Singleton<GameManager> {
 public:
  // Replaces the loaded game. Null, with no game loaded, when the type has no template.
  TezGameSMController* Load(TezGameType gameType, bool isTraining);
  void Destroy();
  // Takes over and starts a game that the scene holds, unless one is loaded.
  void LoadTestGame();

  void Initiate();
  void Pause();
  void Resume();
  void Restart();
  void Quit();

  void Process(TezGamePiece& tappedPiece);
  void Process(TezGameUIButtonPressedType button);
  // The answer button of that number, from 0; any other number is the first. Ignored unless the game waits for input.
  void PressAnswerButton(int number);
  // The new level, or -1 without a game.
  int ChangeDifficulty(bool increment);

  // Null when no game is loaded.
  TezGameSMController* GameSM() const { return gameSM.Get(); }
  bool IsGameActive() const { return gameSM && gameSM->IsGameActive(); }
  bool IsGamePaused() const { return gameSM && gameSM->IsGamePaused(); }
  bool IsWaitingForInput() const { return gameSM && gameSM->GameState() == TezGameState::WaitingForInput; }
  bool IsTraining() const { return gameSM && gameSM->isTraining; }
  // Template, and an error in the log, without a game.
  TezGameType GameType() const;
  bool SkipsQuestions() const { return kIsDebugBuild && skipQuestions; }

  // Debug builds: every question is answered at random without being shown.
  bool skipQuestions = false;
  // The application went to the background during this game.
  bool didBackground = false;

 private:
  void Awake() override;

  Weak<TezGameSMController> gameSM;
};

}  // namespace tez
