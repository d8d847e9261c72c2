#pragma once

#include <vector>

#include "catalogue/TezGameType.h"
#include "framework/TezQuestionData.h"
#include "platform/ui/Widgets.h"
#include "shell/host/AnswerMarks.h"
#include "shell/panels/TezPanel.h"

namespace tez {

// What surrounds the play area during a game: score, level, instruction and answer buttons, as the game's events report
// them.
class GameDisplay final : public TezPanel {
 public:
  // The sound of a verdict follows the answer by `soundDelay` seconds.
  explicit GameDisplay(const Widget& slot, float soundDelay = 0);

  // Clears the last game away and frames this one's play area.
  void Prepare(TezGameType gameType);

 private:
  void Awake() override;
  void ShowQuestion(const TezQuestionData& question) const;
  void ShowButtons(const TezQuestionData& question, int count) const;

  StageWidget stage{view, "stage"};
  TextWidget scoreText{view, "score"};
  TextWidget difficultyText{view, "difficulty"};
  Widget instructionCard{view, "instructionCard"};
  TextWidget instruction{view, "instruction"};
  PictureWidget questionPiece{view, "questionPiece"};
  Widget answers{view, "answers"};
  std::vector<ButtonWidget> buttons;
  AnswerMarks marks;
};

}  // namespace tez
