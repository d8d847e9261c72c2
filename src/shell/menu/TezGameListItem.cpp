/*
 * Turns a game type into a row for the list and into the actions on that row. The item stores
 * nothing but the type: ToRow gathers the rest from the catalogue, the tutorial, the training data
 * and the profile, so a row is only as fresh as its last call.
 */
#include "shell/menu/TezGameListItem.h"

#include "catalogue/TezEvent.h"
#include "catalogue/TezGameData.h"
#include "core/CustomDebug.h"
#include "data/models/TezUserInfo.h"
#include "data/training/TrainingDataManager.h"
#include "framework/Tutorial.h"

namespace tez {
namespace {

// The picture of the tutorial's first page.
Drawing ThumbnailOf(TezGameType gameType) {
  // The pages are local to this call, so the picture can be moved out of them.
  std::vector<TutorialPage> pages = LoadTutorial(gameType);
  return {pages.empty() ? DrawList() : std::move(pages.front().picture), TutorialPage::bounds};
}

}  // namespace

Row TezGameListItem::ToRow() const {
  const TezGameData& gameData = TezGameDataConst::Get(gameType);
  // The categories travel as a bit set, with the enumerator's value as the bit's position: values
  // 0 and 2 give 1 | 4 = 5.
  int categories = 0;
  for (const TezCategoryType category : gameData.category.CategoryTypes())
    categories |= 1 << static_cast<int>(category);
  return {{"name", gameData.name},
          {"description", DescriptionOf(gameType)},
          {"thumbnail", ThumbnailOf(gameType)},
          {"categories", categories},
          {"level", TrainingDataManager::Instance()->GetDifficulty(gameType)},
          {"favorite", TezUserInfo::Instance().IsFavoriteGame(gameType)}};
}

void TezGameListItem::ToggleFavorite() const {
  TezUserInfo& profile = TezUserInfo::Instance();
  if (profile.IsFavoriteGame(gameType)) {
    profile.RemoveFavoriteGame(gameType);
  } else {
    profile.AddFavoriteGame(gameType);
  }
}

void TezGameListItem::Play() const {
  CustomDebug::Log("Playing single game: {}", EnumName(gameType));
  SendEvent(TezEvent::PLAY_GAME, gameType);
}

}  // namespace tez
