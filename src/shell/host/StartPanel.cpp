/*
 * Fills the panel from the catalogue, the player's level and best score, and the tutorial's first
 * page. Fill can run before the game has loaded: the start button then stays disabled until a
 * later Fill finds a GameSM. Between two fills just the level changes, through the two difficulty
 * events.
 */
#include "shell/host/StartPanel.h"

#include "catalogue/TezGameData.h"
#include "data/database/DBScore.h"
#include "data/models/TezGame.h"
#include "data/training/TrainingDataManager.h"
#include "framework/GameManager.h"
#include "platform/device/Localisation.h"

namespace tez {

void StartPanel::Awake() {
  view.On("increaseDifficulty", [this] { ChangeDifficulty(true); });
  view.On("decreaseDifficulty", [this] { ChangeDifficulty(false); });
  view.On("changeGame", [] { TrainingDataManager::Instance()->ChangeCurrentGame(true); });
}

void StartPanel::Fill(TezGameType gameType, std::optional<TezCategoryType> trainingCategory,
                      const std::vector<TutorialPage>& tutorial) {
  const TezGameData& game = TezGameDataConst::Get(gameType);
  // Tested first, so that the educator mode is read from TezGame only when a game is loaded.
  const bool isLoaded = GameManager::Instance()->GameSM() != nullptr;
  view.Set("training", trainingCategory.has_value());
  view.Set("educator", isLoaded && TezGame::Instance().model.educatorMode);
  view.Set("hasTutorial", !tutorial.empty());
  start.SetEnabled(isLoaded);

  name.SetText(game.name);
  description.SetText(DescriptionOf(gameType));
  // Without pages an empty drawing is drawn, so the picture of an earlier game can't linger.
  preview.Draw(tutorial.empty() ? DrawList() : tutorial.front().picture, TutorialPage::bounds);
  level.SetNumber(TrainingDataManager::Instance()->GetDifficulty(gameType));
  const std::optional<DBScore> best = DBScore::GetHighScore(gameType);
  highScore.SetText(best ? std::to_string(best->score) : "N/A");

  std::vector<Row> rows;
  for (const TezCategoryType category : game.category.CategoryTypes()) {
    rows.push_back({{"category", static_cast<int>(category)}});
  }
  categories.SetRows(std::move(rows));
  // Without a category the icon and its text keep their former content; the "training" flag tells
  // the view which case it is.
  if (trainingCategory) {
    categoryIcon.Initialize(*trainingCategory, true);
    categoryText.SetText(Localisation::Text("category/" + std::string(EnumName(*trainingCategory))));
  }
}

void StartPanel::ChangeDifficulty(bool increment) const {
  level.SetNumber(GameManager::Instance()->ChangeDifficulty(increment));
}

}  // namespace tez
