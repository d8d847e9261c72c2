/*
 * Picks the entry of today's training to play and, after a load, drops a day that cannot be
 * played, so that TodaysGame then finds either six playable games or none.
 */
#include "data/training/TezTrainingDataModel.h"

#include <algorithm>

#include "data/models/TezModelStorage.h"

namespace tez {

template class TezModel<TezTrainingDataModel>;

TezTodaysGame* TezTrainingDataModel::TodaysGame() {
  if (todaysGames.empty()) {
    CustomDebug::LogWarning("_todaysGames is null");
    return nullptr;
  }
  // A state past the last game is held at the last entry.
  return &todaysGames[std::min(static_cast<std::size_t>(state), todaysGames.size() - 1)];
}

void TezTrainingDataModel::PostLoad() {
  if (dailyTrainingStatus.empty()) dailyTrainingStatus.resize(7);

  const auto isPlayable = [](const TezTodaysGame& game) {
    return IsLiveGameType(game.gameType) && !EnumName(game.categoryType).empty();
  };
  if (todaysGames.size() == kCategoryCount && std::ranges::all_of(todaysGames, isPlayable) &&
      !EnumName(state).empty()) {
    return;
  }
  // Logged before the clearing, while ToString still shows the day.
  if (!todaysGames.empty()) CustomDebug::LogWarning("Dropping a training day that cannot be played: {}", ToString());
  todaysGames.clear();
  // The state is an index into the games, so it starts over with them.
  state = TezTrainingState::Game1;
}

}  // namespace tez
