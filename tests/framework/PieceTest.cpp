#include <gmock/gmock.h>

#include "data/models/TezGame.h"
#include "framework/pieces/Board.h"
#include "framework/pieces/TapEffects.h"
#include "framework/rules/Target.h"
#include "platform/device/Localisation.h"
#include "support/Sandbox.h"

namespace tez {
namespace {

using namespace looks;
using testing::ElementsAre;

struct PieceTest : testing::Test, Sandbox {
  std::vector<std::string> Drawn(const TezGamePieceModel& look) {
    board.Clear();
    board.Add(look).Show(0.1f);
    RunFor(0.2);
    std::vector<std::string> contents;
    for (const DrawItem& item : CollectDrawList()) contents.push_back(item.content);
    return contents;
  }

  Board board{Spawn<Pool>()};
};

TEST_F(PieceTest, OnlyBasicShapesShowAFace) {
  EXPECT_THAT(Drawn({Circle, Red, false, TezFaceType::Smile2}),
              ElementsAre("Sprite_Shape_Circle", "Sprite_Face_Smile2"));
  EXPECT_THAT(Drawn({Star, Red, false, TezFaceType::Smile2}), ElementsAre("Sprite_Shape_Star"));
}

TEST_F(PieceTest, TheColourBlindDisplayLettersOnlyLooksThatAllowItAndHalosKeepTheirColour) {
  TezGame::Instance().model.showColorblind = true;
  EXPECT_THAT(Drawn({Star, Green}), ElementsAre("Sprite_Shape_Star"));
  EXPECT_THAT(Drawn(LetteredLook(Star, Green)), ElementsAre("Sprite_Shape_Star", "Sprite_Shape_Circle", "A"));

  ShowTapEffect(board[0], TezGameJuiceHalo);
  EXPECT_EQ(CollectDrawList().front().color, TezColorDataConst::Grey(Green));
  EXPECT_EQ(CollectDrawList().back().color, TezColorDataConst::Color(Green));
  RunFor(0.45);
  EXPECT_EQ(Pool::Of(board[0].Object())->Spawned().size(), 1u);
}

TEST_F(PieceTest, AMovementStartsAfterItsDelayUnlessStoppedBefore) {
  board.Add({Circle, Red, true}, 2);
  board[1].SetPosition({0, 3});
  for (TezGamePiece* piece : board) piece->StartMovement(1, 2, {5, 0});
  board[1].StopMovement();
  RunFor(2);
  EXPECT_NEAR(board[0].Position().x, 2, 0.01);
  EXPECT_EQ(board[1].Position().x, 0);
}

TEST_F(PieceTest, ATargetIsNamedByTheRulesOfEachLanguage) {
  struct Case {
    const char* language;
    bool colorblind;
    Target target;
    const char* phrase;
  };
  const Target redStar{Target::ShapeAndColor, Star, Red};
  const Case cases[] = {
      {"en", false, redStar, "red stars"},
      {"en", true, redStar, "L-stars"},
      {"en", true, {Target::ShapeOnly, Star, Red}, "stars"},
      {"fr", false, redStar, "étoiles rouges"},
      {"fr", true, redStar, "L-étoiles"},
      {"es-MX", true, redStar, "estrellas-L"},
      {"pt-BR", false, redStar, "as estrelas vermelhas"},
      {"pt-BR", false, {Target::ShapeAndColor, Circle, Red}, "os círculos vermelhos"},
      {"it", false, {Target::ColorOnly, Circle, Red}, "le forme rosse"},
      {"it", true, {Target::ShapeAndColor, Circle, Red}, "i cerchi L"},
  };
  for (const Case& c : cases) {
    Localisation::SetLanguage(c.language);
    TezGame::Instance().model.showColorblind = c.colorblind;
    EXPECT_EQ(c.target.Article() + c.target.Name(), c.phrase);
  }
}

TEST_F(PieceTest, MisleadFiltersShareExactlyWhatTheySay) {
  const Looks pool = kCommonLadder.At(25).AllLooks();
  const Target target{Target::ShapeAndColor, Star, Red};
  std::vector<std::size_t> sizes;
  for (int challenge = 0; challenge <= 4; ++challenge) sizes.push_back(target.MisleadLooks(pool, challenge).size());
  EXPECT_THAT(sizes, ElementsAre(24, 16, 4, 4, 8));
  EXPECT_EQ(target.MisleadLooks(pool, 2).front(), LetteredLook(Star, Green));
}

}  // namespace
}  // namespace tez
