/*
 * Covers the documents kept as JSON in Preferences: their exact stored text, their defaults, and
 * what loading does with text it cannot read. Tests use the store directly and call Relaunch to
 * drop the models in memory, so that a value seen afterwards came from the store. The games list
 * is tested here too, since its order depends on the saved favourites, levels and sorting.
 */
#include <gmock/gmock.h>

#include "core/CompressedText.h"
#include "data/models/TezGame.h"
#include "data/models/TezOnboardingController.h"
#include "data/models/TezUserInfo.h"
#include "data/training/TrainingDataManager.h"
#include "platform/device/Preferences.h"
#include "support/Sandbox.h"

namespace tez {
namespace {

using enum TezGameType;
using testing::ElementsAre;
using testing::HasSubstr;

struct DocumentsTest : testing::Test, Sandbox {
  static Preferences& Store() { return Preferences::Instance(); }
  static std::vector<TezGameType> ListHead() {
    std::vector<TezGameType> games = TezUserInfo::Instance().GetGameList();
    // The size is checked before the cut, as resize(5) would pad a short list with made-up
    // entries.
    EXPECT_EQ(games.size(), 51);
    games.resize(5);
    return games;
  }
};

TEST_F(DocumentsTest, FreshDocumentsHaveTheirStoredForms) {
  // Save is needed here because ResetModel removes this document from the store, while for the
  // other two it writes a fresh one.
  TezUserInfo::Instance().Save();
  TezOnboardingController::Instance()->ResetModel(std::nullopt);
  TrainingDataManager::Instance()->ResetModel(std::nullopt);
  EXPECT_EQ(Store().GetString("kTezUserInfoModel"),
            R"({"DBTrainingMigratedAt":null,"age":99,)"
            R"("changedAt":{"DBTrainingMigratedAt":null,"age":null,"sorting":null},"countedOn":null,)"
            R"("favoriteGames":[],"gameSortingOption":0,"gameSortingType":0,"sentBy":null,)"
            R"("totalDaysTrained":0,"totalIndividualGamesPlayed":0,"totalTrainingGamesPlayed":0,"trainedDays":null,)"
            R"("updatedAt":null})");
  EXPECT_EQ(Store().GetString("kTezOnboardingModel"),
            R"({"onboardingAnswers":null,"state":0,"unlockedCategoryTypes":null,"updatedAt":null})");
  EXPECT_EQ(Store().GetString("kTezTrainingDataModel"),
            R"({"changedAt":{"todaysTraining":null},)"
            R"("dailyTrainingStatus":[false,false,false,false,false,false,false],"difficultyData":{},)"
            R"("generatedAt":null,"sentBy":null,"state":0,"streakDayCount":0,"todaysGames":null,"updatedAt":null})");
}

TEST_F(DocumentsTest, SettingsKeepWhatIsStoredAndDefaultTheRest) {
  EXPECT_TRUE(TezGame::Instance().model.canPlaySounds);
  // Reading a default must not write it.
  EXPECT_THAT(Store().Keys(), ElementsAre());

  Store().SetString("kTezGameModel", R"({"educatorMode":true,"lastNewsRead":"2019-05-01T10:00:00+02:00"})");
  Relaunch();
  TezGame::Instance().model.ratingGamesPlayed = 3;
  TezGame::Instance().Save();
  Relaunch();
  const TezGameModel& settings = TezGame::Instance().model;
  EXPECT_TRUE(settings.educatorMode && settings.canPlaySounds);
  EXPECT_EQ(settings.ratingGamesPlayed, 3);
  // The date stays the text that was stored, offset included, instead of being turned into UTC.
  EXPECT_THAT(settings.ToString(), HasSubstr(R"("lastNewsRead":"2019-05-01T10:00:00+02:00")"));
}

TEST_F(DocumentsTest, AnUnreadableDocumentLoadsAsAFreshOneAndStaysInTheStore) {
  // In the second text isSignupLocked is good and canPlaySounds is not; the result must still
  // equal a fresh model, with nothing kept from the part that could be read.
  for (const char* text : {"{", R"({"isSignupLocked":true,"canPlaySounds":"no"})"}) {
    Store().SetString("kTezGameModel", text);
    EXPECT_EQ(TezGameModel::Load().ToString(), TezGameModel().ToString());
    EXPECT_EQ(Store().GetString("kTezGameModel"), text);
  }
}

TEST_F(DocumentsTest, ASensitiveDocumentIsCompressedAndNeverLogged) {
  TezGameModel model;
  model.ratingVersion = "hunter2";
  model.Save(true, "custom");
  const std::string stored = Store().GetString("custom");
  EXPECT_EQ(Decompress(stored), model.ToString());
  EXPECT_EQ(TezGameModel::Load(true, "custom").ratingVersion, "hunter2");

  // One is plain text where compressed text is expected, the other unpacks well but holds JSON
  // that is cut off.
  for (const std::string& unreadable : {model.ToString(), Compress(R"({"ratingVersion":"hunter2)")}) {
    Store().SetString("custom", unreadable);
    EXPECT_FALSE(TezGameModel::TryLoad(true, "custom"));
  }
  EXPECT_FALSE(log.Contains("hunter2") || log.Contains(stored));

  // Delete takes no key here and still clears the document that was saved as custom.
  model.Delete();
  EXPECT_THAT(Store().Keys(), ElementsAre());
}

TEST_F(DocumentsTest, TheGamesListStepsThroughItsOrdersWithFavouritesFirst) {
  TezUserInfo::Instance().AddFavoriteGame(Game010);
  TezUserInfo::Instance().AddFavoriteGame(Game003);
  TrainingDataManager::Instance()->SetDifficulty(Game003, 5);
  TrainingDataManager::Instance()->SetDifficulty(Game001, 40);

  // Game003 has level 5 and Game001 level 40, above the untouched ones, so Game001 leaves the
  // front when levels rise and leads the non-favourites when they fall. Favourites are sorted
  // among themselves too, and equal levels keep number order both ways.
  const std::vector<TezGameType> orders[] = {
      {Game010, Game003, Game002, Game004, Game005},  // level, rising
      {Game003, Game010, Game001, Game002, Game004},  // level, falling
      {Game003, Game010, Game016, Game043, Game046},  // name, from A
      {Game010, Game003, Game004, Game041, Game038},  // name, from Z
      {Game003, Game010, Game001, Game002, Game004},  // number
  };
  for (const auto& order : orders) {
    TezUserInfo::Instance().NextSorting();
    // A sorting that NextSorting did not save would be lost here.
    Relaunch();
    EXPECT_EQ(ListHead(), order);
  }
  TezUserInfo::Instance().RemoveFavoriteGame(Game003);
  EXPECT_THAT(ListHead(), ElementsAre(Game010, Game001, Game002, Game003, Game004));
  EXPECT_TRUE(TezUserInfo::Instance().model.updatedAt);

  TezUserInfo::Instance().ResetModel(std::nullopt);
  EXPECT_FALSE(TezUserInfo::Instance().IsFavoriteGame(Game010));
  EXPECT_FALSE(Store().HasKey("kTezUserInfoModel"));
}

}  // namespace
}  // namespace tez
