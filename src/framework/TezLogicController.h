#pragma once

#include <functional>

#include "catalogue/TezGameData.h"
#include "framework/TezGameSMController.h"
#include "framework/TezQuestionData.h"
#include "framework/grid/TezGrid.h"
#include "framework/pieces/Board.h"

namespace tez {

struct DBScore;
struct TezAnalyticsGameModel;

// The logic of one game. The state machine calls its virtual operations; it builds and judges the questions and reports
// on the event bus whatever the display should show. The 51 mini-games derive from TezMiniGame, which adds their rules.
class TezLogicController : public Component {
 public:
  TezGameType GameType() const { return gameType; }
  const TezGameData& GameData() const { return TezGameDataConst::Get(gameType); }
  Bounds GameBounds() const { return GameData().gridSystem.gameBounds; }

  float Score() const { return score; }
  int Difficulty() const { return difficulty; }
  // The educator's buttons: one level up or down, within 1 to 100. Returns the new level.
  int ChangeDifficulty(bool increment);

  int QuestionNumber() const { return gameSMController->QuestionNumber(); }
  int QuestionStep() const { return gameSMController->QuestionStep(); }
  bool IsFirstQuestion() const { return QuestionNumber() == 1; }
  bool IsLastQuestion() const { return QuestionNumber() == totalQuestions; }

  int totalQuestions = 10;
  // Debug builds: a level above 0 replaces the stored one when the game starts.
  int difficultyAdjustment = 0;

 protected:
  friend class TezGameSMController;

  // Once, before the first question: the place for backdrops.
  virtual Routine Init();
  // InitPieces, PlacePieces, the pre-wait, UpdateInstructions and StartPieces. Input opens when it ends.
  virtual Routine ShowQuestion();
  // Between two steps of a question. Input opens again when it ends.
  virtual Routine StepQuestion();
  // Runs each time input opens: the place for WaitForInputThreshold.
  virtual Routine WaitForInput();
  virtual void Process(TezGamePiece& /*tappedPiece*/) {}
  virtual void Process(TezGameUIButtonPressedType /*button*/) {}
  virtual void GameOver();

  // Generates the question.
  virtual void InitPieces() {}
  virtual void PlacePieces() {}
  virtual void UpdateInstructions() {}
  // Fades the board in.
  virtual Routine StartPieces();
  // The question has just been settled, and its mark is about to show.
  virtual void StopPieces() {}
  // Clears the board.
  virtual void ResetPieces() { board.Clear(); }

  virtual void Pause() {}
  virtual void Resume() {}
  virtual void Restart() {}
  virtual void Quit() {}

  void SetScore(float value);
  // Does not clamp.
  void SetDifficulty(int value);

  // Closes input, marks the question, and after 0.7 s goes on to the next one or ends the game. Once per question: a
  // second call does nothing.
  void NextQuestion(bool isCorrect);
  bool IsQuestionSettled() const { return settledQuestion == QuestionNumber(); }
  void ChangeState(TezGameState state) { gameSMController->ChangeState(state); }
  // Runs the action once input has been open for `threshold` seconds in this step, unless the step ends first.
  Routine WaitForInputThreshold(double threshold, std::function<void()> action);

  // Seconds that input has been open, in the whole question and in this step.
  double QuestionTimeSpent() const { return gameSMController->questionTimeSpent; }
  double StepQuestionTimeSpent() const { return gameSMController->stepQuestionTimeSpent; }
  float QuestionPreWaitTime() const { return IsFirstQuestion() ? 0 : questionPreWaitTime; }

  void ConfigureUIText(std::string text, bool isInstruction, std::optional<TezGamePieceModel> model = {}) const;
  void ConfigureUIText(std::string text, bool isInstruction, std::vector<std::string> btnTexts,
                       std::optional<TezGamePieceModel> model = {}) const;
  void ConfigureUIText(std::string text, bool isInstruction, Looks btnPieces,
                       std::optional<TezGamePieceModel> model = {}) const;

  TezGrid CreateGrid(int cols, int rows) const { return {cols, rows, GameBounds()}; }

  // May veto a position. `checkPiece` is each piece already placed in turn, and null for the first piece.
  using Veto = std::function<bool(Vec2 position, const TezGamePiece& newPiece, const TezGamePiece* checkPiece)>;
  // Scatters the pieces without overlap. False when one found no room: it and the rest then lie anywhere.
  bool PlacePiecesRandomly(const Pieces& pieces, const Veto& isInvalidPiece = {},
                           const std::function<void(TezGamePiece&)>& placedPieceAction = {}) const;
  // The same for a crowded board: starts afresh, up to 100 times, until all have found room.
  void PlaceCrowdRandomly(const Pieces& pieces, const Veto& isInvalidPiece = {}) const;

  // A named pool that goes when the game does.
  Pool& AddPool(std::string name) const { return Object().AddChild(std::move(name)).Add<Pool>(); }

  void Awake() override;

  Board board;
  float questionPreWaitTime = 0.5f;

 private:
  void Initiate();
  void SaveScore() const;
  DBScore DbScore() const;
  TezAnalyticsGameModel AnalyticsGameModel() const;
  Routine DisplayCorrectWrong(bool isCorrect);

  TezGameSMController* gameSMController = nullptr;
  TezGameType gameType{};
  int startDifficulty = 0;
  int startHighScore = 0;
  int difficulty = 0;
  float score = 0;
  int settledQuestion = 0;
};

}  // namespace tez
