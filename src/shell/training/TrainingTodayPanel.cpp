/*
 * Shows which of today's categories are played and which game is next. UpdateUI sets the whole
 * panel from the training model at once. Action_UpdateTodaysTraining builds on it: it first brings
 * the panel up to date and then plays the lighting of the played icons again. Both find a
 * category's icon by its enum value.
 */
#include "shell/training/TrainingTodayPanel.h"

#include <algorithm>

#include "catalogue/TezGameData.h"
#include "data/training/TrainingDataManager.h"
#include "platform/device/Localisation.h"

namespace tez {
namespace {

// By category.
constexpr float kIconDelays[kCategoryCount] = {0, 0.3f, 0.5f, 0.2f, 0.4f, 0.1f};

// A game counts as played once it has a score, even a score of 0. A category without a game today
// counts as not played.
bool IsPlayedToday(TezCategoryType category) {
  const auto& games = TrainingDataManager::Instance()->model.todaysGames;
  const auto entry = std::ranges::find(games, category, &TezTodaysGame::categoryType);
  return entry != games.end() && entry->score;
}

}  // namespace

TrainingTodayPanel::TrainingTodayPanel(const Widget& slot) : TezPanel(slot, "TrainingTodayPanel") {
  // The icons must be added in the order of the enum values, because the other methods use the
  // value as the index.
  for (const TezCategoryType category : EnumEnumerable<TezCategoryType>()) {
    trainingCategories.emplace_back(view, "icon" + std::string(EnumName(category)));
  }
}

void TrainingTodayPanel::UpdateUI() {
  TezTrainingDataModel& training = TrainingDataManager::Instance()->model;
  const bool isDone = training.state == TezTrainingState::Done;
  view.Set("done", isDone);
  if (isDone) {
    trainingGameName.SetText(Localisation::Text("popup/title/training"));
  } else if (const TezTodaysGame* next = training.TodaysGame()) {
    trainingGameName.SetText(TezGameDataConst::Get(next->gameType).name);
    view.Set("nextCategory", static_cast<int>(next->categoryType));
  }
  for (const TezCategoryType category : EnumEnumerable<TezCategoryType>()) {
    trainingCategories[static_cast<int>(category)].Initialize(category, IsPlayedToday(category));
  }
}

void TrainingTodayPanel::Action_UpdateTodaysTraining() {
  UpdateUI();
  for (const TezCategoryType category : EnumEnumerable<TezCategoryType>()) {
    if (!IsPlayedToday(category)) continue;
    TezCategoryIcon& icon = trainingCategories[static_cast<int>(category)];
    // UpdateUI has already lit the icon, so it is put out before its animation begins. The delays
    // differ, so that categories 0, 5 and 3 follow one another at 0, 0.1 and 0.2.
    icon.Reset(false);
    icon.Animate(kIconDelays[static_cast<int>(category)]);
  }
}

}  // namespace tez
