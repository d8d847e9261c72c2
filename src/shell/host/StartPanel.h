#pragma once

#include <optional>

#include "catalogue/TezGameType.h"
#include "framework/Tutorial.h"
#include "platform/ui/Widgets.h"
#include "shell/panels/TezCategoryIcon.h"
#include "shell/panels/TezPanel.h"

namespace tez {

// Presents the loaded game: its name, what it trains, and the player's level and best score in it.
class StartPanel final : public TezPanel {
 public:
  explicit StartPanel(const Widget& slot) : TezPanel(slot, "StartPanel") {}

  // `trainingCategory` is what today's training drew the game for; a single game has none.
  void Fill(TezGameType gameType, std::optional<TezCategoryType> trainingCategory,
            const std::vector<TutorialPage>& tutorial);

 private:
  void Awake() override;
  void ChangeDifficulty(bool increment) const;

  TextWidget name{view, "gameName"};
  TextWidget description{view, "gameDescription"};
  PictureWidget preview{view, "preview"};
  ListWidget categories{view, "categories"};
  TextWidget level{view, "level"};
  TextWidget highScore{view, "highScore"};
  TezCategoryIcon categoryIcon{view, "trainingCategoryIcon"};
  TextWidget categoryText{view, "trainingCategoryText"};
  ButtonWidget start{view, "startGame"};
};

}  // namespace tez
