/*
 * Changes the player's profile and lists the games in the order the player chose. Changes edit the
 * model, date it through Updated and then save it. A finished game or training day is recorded
 * twice, in a total and in the per-device or per-day entries, and both must rise together because
 * the total includes what the entries hold.
 */
#include "data/models/TezUserInfo.h"

#include <algorithm>

#include "catalogue/TezGameData.h"
#include "core/Counter.h"
#include "data/models/TezDevice.h"
#include "data/models/TezModelStorage.h"
#include "data/training/TrainingDataManager.h"
#include "platform/device/TextServices.h"

namespace tez {

template class TezModel<TezUserInfoModel>;

namespace {

using enum TezGameSortingType;
using enum TezGameSortingOption;

// Puts lower levels first for any sorting but Name. GetGameList does not call it for Default.
bool ComesBefore(TezGameSortingType sorting, TezGameType a, TezGameType b) {
  if (sorting == Name) return TextServices::SortsBefore(TezGameDataConst::Get(a).name, TezGameDataConst::Get(b).name);
  const TrainingDataManager& training = *TrainingDataManager::Instance();
  return training.GetDifficulty(a) < training.GetDifficulty(b);
}

}  // namespace

TezUserInfo& TezUserInfo::Instance() { return Global<TezUserInfo>(); }

void TezUserInfo::ResetModel(std::optional<TezUserInfoModel> newModel) {
  model = newModel.value_or(TezUserInfoModel());
  if (newModel) {
    Save();
  } else {
    // The model is already fresh here and remembers no key, so this deletes the document under
    // kModelKey.
    model.Delete();
  }
}

void TezUserInfo::AddFavoriteGame(TezGameType gameType) {
  // The date moves only if the game was not a favourite yet.
  if (model.favoriteGames.insert(gameType).second) model.Updated();
  Save();
}

void TezUserInfo::RemoveFavoriteGame(TezGameType gameType) {
  if (model.favoriteGames.erase(gameType) > 0) model.Updated();
  Save();
}

void TezUserInfo::NextSorting() {
  if (model.gameSortingType == Default) {
    model.gameSortingType = Difficulty;
  } else if (model.gameSortingOption == Desending) {
    model.gameSortingOption = Ascending;
    // Each type starts again at Ascending. The step out of Default leaves the option alone and
    // counts on this.
    model.gameSortingType = model.gameSortingType == Difficulty ? Name : Default;
  } else {
    model.gameSortingOption = Desending;
  }
  model.Updated();
  // Copies the time that Updated has just set, so it has to follow that call.
  model.changedAt.sorting = model.updatedAt;
  Save();
}

void TezUserInfo::CountGame(bool isTraining) {
  if (!model.countedOn) model.countedOn.emplace();
  std::vector<TezDeviceCounts>& devices = *model.countedOn;
  const std::string device = ThisDevice();
  auto own = std::ranges::find(devices, device, &TezDeviceCounts::device);
  // Inserting may move the entries, so the iterator is taken from insert.
  if (own == devices.end()) own = devices.insert(devices.end(), {.device = device});
  CountUp(isTraining ? own->trainingGames : own->individualGames);
  CountUp(isTraining ? model.totalTrainingGamesPlayed : model.totalIndividualGamesPlayed);
  model.Updated();
  Save();
}

void TezUserInfo::CountTrainingDay(LocalDate date) {
  if (!model.trainedDays) model.trainedDays.emplace();
  // A day already in the set leaves the total, the date and the stored document untouched.
  if (!model.trainedDays->insert(date.time_since_epoch().count()).second) return;
  CountUp(model.totalDaysTrained);
  model.Updated();
  Save();
}

std::vector<TezGameType> TezUserInfo::GetGameList() const {
  std::vector<TezGameType> games = LiveGameTypes();
  if (model.gameSortingType != Default) {
    std::ranges::stable_sort(games, [this](TezGameType a, TezGameType b) {
      // Swapping the games, rather than negating the result, keeps equal ones equal, so they stay
      // in their live order in both directions.
      if (model.gameSortingOption == Desending) std::swap(a, b);
      return ComesBefore(model.gameSortingType, a, b);
    });
  }
  // Runs after the sort and is stable, so the favourites and the rest each keep the chosen order.
  std::ranges::stable_partition(games, [this](TezGameType game) { return IsFavoriteGame(game); });
  return games;
}

}  // namespace tez
