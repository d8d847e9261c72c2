/*
 * Turns the game's events into what the player sees around the play area, and passes a pressed
 * answer button back to the GameManager. Prepare must run before a new game, as it frames the play
 * area and clears the score, card, buttons and marks of the last one. After that the subscriptions
 * made in Awake drive the display. Filling the buttons and opening them are separate steps, each
 * with its own event, so a new question alone does not open them.
 */
#include "shell/host/GameDisplay.h"

#include <fmt/format.h>

#include "catalogue/TezEvent.h"
#include "catalogue/TezGameData.h"
#include "data/training/TrainingDataManager.h"
#include "framework/GameManager.h"
#include "framework/pieces/Picture.h"

namespace tez {
namespace {

constexpr int kMostButtons = 4;
// A piece with room for its colour-blind letter.
constexpr Bounds kPieceBounds = Bounds::Around({}, {1.2f, 1.2f});

// The play area with a little margin. The outlines of Fill the Shapes reach beyond it.
Bounds FrameOf(const TezGameData& game) {
  // The margin is applied on both sides, so a play area 6 high is framed at 7.3 for Game014 and at
  // 6.3 for other games.
  const Vec2 margin{0.2f, game.type == TezGameType::Game014 ? 0.65f : 0.15f};
  return {game.gridSystem.gameBounds.min - margin, game.gridSystem.gameBounds.max + margin};
}

// A square play area leaves room for two. The tallies end with a row of numbers below their rectangle.
int AnswerRowsOf(const TezGameData& game) {
  // The square layout is tested first, so it gets two rows whatever the game's type.
  if (game.uiType == TezGameUIType::Square) return 2;
  return game.type == TezGameType::Game026 || game.type == TezGameType::Game031 ? 1 : 0;
}

}  // namespace

GameDisplay::GameDisplay(const Widget& slot, float soundDelay)
    : TezPanel(slot, "GameDisplay"), marks(view, soundDelay) {
  for (int i = 0; i < kMostButtons; ++i) buttons.emplace_back(answers, "answer" + std::to_string(i));
}

void GameDisplay::Awake() {
  view.On("answer", [](int number) { GameManager::Instance()->PressAnswerButton(number); });

  Listen<TezQuestionData>(TezEvent::GAME_UPDATE_INSTRUCTIONS, [this](const auto& question) { ShowQuestion(question); });
  Listen<int>(TezEvent::GAME_UPDATE_SCORE, [this](int score) {
    CustomDebug::Log("New score: {}", score);
    scoreText.SetNumber(score);
  });
  Listen<int>(TezEvent::GAME_UPDATE_DIFFICULTY, [this](int difficulty) {
    CustomDebug::Log("New difficulty: {}", difficulty);
    difficultyText.SetNumber(difficulty);
  });
  Listen<bool>(TezEvent::GAME_NEXT_QUESTION, [this](bool isCorrect) {
    // The question's number comes from the loaded game, so without one the verdict is dropped.
    if (const auto* game = GameManager::Instance()->GameSM()) marks.Show(game->QuestionNumber(), isCorrect);
  });
  Listen(TezEvent::GAME_ENABLE_BUTTONS, [this] { answers.Set("open", true); });
  Listen(TezEvent::GAME_DISABLE_BUTTONS, [this] { answers.Set("open", false); });
}

void GameDisplay::Prepare(TezGameType gameType) {
  const TezGameData& game = TezGameDataConst::Get(gameType);
  stage.Frame(FrameOf(game));
  view.Set("answerRows", AnswerRowsOf(game));
  scoreText.SetNumber(0);
  // The stored level stands here until the game reports another.
  difficultyText.SetNumber(TrainingDataManager::Instance()->GetDifficulty(gameType));
  instructionCard.SetVisible(false);
  answers.Set("count", 0);
  answers.Set("open", false);
  marks.Reset();
}

void GameDisplay::ShowQuestion(const TezQuestionData& question) const {
  CustomDebug::Log("New Instructions: {}", question.instructions);
  instruction.SetText(question.instructions);
  instructionCard.Set("isInstruction", question.isInstruction);
  questionPiece.SetVisible(question.model.has_value());
  if (question.model) questionPiece.Draw(PictureOf(*question.model), kPieceBounds);

  // Texts take precedence over pieces: if there are any, they alone set the count.
  const int count = static_cast<int>(question.btnTexts.empty() ? question.btnPieces.size() : question.btnTexts.size());
  // A single answer or more than four hides the card and leaves no buttons. A count of 0 still
  // shows the card, so an instruction can stand without answers.
  const bool hasLayout = count != 1 && count <= kMostButtons;
  instructionCard.SetVisible(hasLayout);
  ShowButtons(question, hasLayout ? count : 0);
}

void GameDisplay::ShowButtons(const TezQuestionData& question, int count) const {
  const bool hasTexts = !question.btnTexts.empty();
  if (hasTexts) CustomDebug::Log("New button text: {}", fmt::to_string(fmt::join(question.btnTexts, ", ")));
  answers.Set("count", count);
  for (int i = 0; i < count; ++i) {
    // The buttons are reused from question to question, so both caption and drawing are set each
    // time. The empty one clears what an earlier question left there.
    buttons[i].SetCaption(hasTexts ? question.btnTexts[i] : "");
    buttons[i].Set("drawing", Drawing{hasTexts ? DrawList() : PictureOf(question.btnPieces[i]), kPieceBounds});
  }
}

}  // namespace tez
