/*
 * Tests what a piece draws, how it moves, and how a target is worded and told from misleading
 * looks. The drawing tests put a look on the board, let time run and read the draw list in order.
 * The wording tests switch the language and the colour-blind display, both global settings, before
 * they ask a Target for its text. The last test counts the looks that remain at each mislead
 * challenge.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <map>
#include <set>
#include <span>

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
  // Runs for longer than the 0.1 second of Show, so the piece has finished appearing when it is
  // read. The board is cleared first, which lets one test call this repeatedly.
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
  // The piece is drawn first and in grey, the halo last and in full colour.
  EXPECT_EQ(CollectDrawList().front().color, TezColorDataConst::Grey(Green));
  EXPECT_EQ(CollectDrawList().back().color, TezColorDataConst::Color(Green));
  RunFor(0.45);
  // The halo has gone back by now and just the piece is left in the pool.
  EXPECT_EQ(Pool::Of(board[0].Object())->Spawned().size(), 1u);
}

TEST_F(PieceTest, AMovementStartsAfterItsDelayUnlessStoppedBefore) {
  board.Add({Circle, Red, true}, 2);
  board[1].SetPosition({0, 3});
  for (TezGamePiece* piece : board) piece->StartMovement(1, 2, {5, 0});
  // Stopped while still within its delay of 1 second, so it must not set off later. The other
  // piece has moved for 1 of the 2 seconds and got 2 units far.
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
      {"fr", false, redStar, "étoiles de couleur rouge"},
      {"fr", false, {Target::ShapeAndColor, Square, Blue}, "carrés de couleur bleue"},
      {"fr", false, {Target::ColorOnly, Circle, Purple}, "formes de couleur violette"},
      {"fr", true, redStar, "étoiles L"},
      {"es-MX", false, {Target::ShapeAndColor, Star, Blue}, "las estrellas de color azul"},
      {"es-MX", false, {Target::ShapeAndColor, Heart, Yellow}, "los corazones de color amarillo"},
      {"es-MX", false, {Target::ShapeAndColor, Cross, Red}, "las cruces de color rojo"},
      {"es-MX", false, {Target::ShapeAndColor, Hourglass, Red}, "los relojes de arena de color rojo"},
      {"es-MX", false, {Target::ColorOnly, Circle, Green}, "las figuras de color verde"},
      {"es-MX", true, redStar, "las estrellas L"},
      {"pt-BR", false, redStar, "as estrelas vermelhas"},
      {"pt-BR", false, {Target::ShapeAndColor, Circle, Red}, "os círculos vermelhos"},
      {"pt-BR", false, {Target::ShapeAndColor, Cross, Purple}, "as cruzes roxas"},
      {"pt-BR", true, {Target::ColorOnly, Circle, Red}, "as formas L"},
      {"it", false, {Target::ColorOnly, Circle, Red}, "le forme rosse"},
      {"it", false, {Target::ShapeAndColor, Clover, Yellow}, "i trifogli gialli"},
      {"it", false, {Target::ShapeAndColor, Hourglass, White}, "le clessidre bianche"},
      {"it", false, {Target::ShapeAndColor, Cross, Red}, "le croci rosse"},
      {"it", false, {Target::ShapeAndColor, Hexagon, Yellow}, "gli esagoni gialli"},
      {"it", true, {Target::ShapeAndColor, Circle, Red}, "i cerchi L"},
  };
  for (const Case& c : cases) {
    Localisation::SetLanguage(c.language);
    TezGame::Instance().model.showColorblind = c.colorblind;
    // Nothing is put between the two parts, so an article brings its own space, and it is empty in
    // English and French.
    EXPECT_EQ(c.target.Article() + c.target.Name(), c.phrase);
  }
}

// French and Spanish say "of the colour ..." so that the words never agree with the shape; Portuguese and Italian agree
// with the shape's gender, and the article of all three does. Without the colour word, every language but English puts
// the letter after the shape.
TEST_F(PieceTest, EveryColourOfALanguageIsWordedAlikeOnEveryShape) {
  std::vector<TezShapeType> shapes;
  for (const auto& shape : EnumTraits<TezShapeType>::members) {
    // Keeps the shapes that have a text of their own in the first language; the others have no
    // word to test.
    if (!Localisation::ExactText(fmt::format("instructions/shapes/{}", shape.name), Localisation::Languages()[0])
             .empty()) {
      shapes.push_back(shape.value);
    }
  }
  // Without enough shapes the loops below would pass with little or nothing checked.
  ASSERT_GE(shapes.size(), 12u);
  const auto colors = std::span(EnumTraits<TezColorType>::members).subspan(1);
  for (const Language& language : Localisation::Languages()) {
    Localisation::SetLanguage(language.code);
    const bool shapeFirst = language.code != "en";
    // The fixed words that must stand before the colour; an empty prefix is found in any wording.
    const std::string_view prefix = language.code == "fr" ? "de couleur " : language.code == "es-MX" ? "de color " : "";
    for (const auto& color : colors) {
      // By article, which tells the genders apart where they matter.
      std::map<std::string, std::set<std::string>> wordings;
      for (const TezShapeType shape : shapes) {
        const Target target{Target::ShapeAndColor, shape, color.value};
        const std::string shapeWord = Localisation::Text(fmt::format("instructions/shapes/{}", EnumName(shape)));
        const std::string letter(1, TezColorDataConst::ColorBlindLetter(color.value));
        const auto where = fmt::format("{} {} in {}", color.name, shapeWord, language.code);

        TezGame::Instance().model.showColorblind = true;
        const std::string lettered = shapeFirst ? shapeWord + " " + letter : letter + "-" + shapeWord;
        EXPECT_EQ(target.Name(), lettered) << where;

        TezGame::Instance().model.showColorblind = false;
        const std::string name = target.Name();
        // Must hold before the cutting below, which relies on the shape word and one space being
        // there.
        ASSERT_TRUE(shapeFirst ? name.starts_with(shapeWord + " ") : name.ends_with(" " + shapeWord)) << where;
        // Leaves the colour's words alone: "red stars" without "stars" and the space keeps 9 - 5 -
        // 1 = 3 letters, "red".
        const std::string wording =
            shapeFirst ? name.substr(shapeWord.size() + 1) : name.substr(0, name.size() - shapeWord.size() - 1);
        // The size check fails a text that has the prefix but no colour after it.
        EXPECT_TRUE(wording.starts_with(prefix) && wording.size() > prefix.size()) << where;
        // Shapes with the same article add to one set, so a second wording for the same colour
        // shows up as a size of 2.
        wordings[target.Article()].insert(wording);
      }
      for (const auto& [article, alike] : wordings)
        EXPECT_EQ(alike.size(), 1u) << color.name << " in " << language.code;
      // Italian also has "gli", before a vowel.
      const std::size_t articles = language.code == "en" || language.code == "fr" ? 1 : language.code == "it" ? 3 : 2;
      // Also shows that the shapes cover each article, without which the agreement check would
      // have skipped a gender.
      EXPECT_EQ(wordings.size(), articles) << language.code;
    }
  }
}

TEST_F(PieceTest, MisleadFiltersShareExactlyWhatTheySay) {
  const Looks pool = kCommonLadder.At(25).AllLooks();
  const Target target{Target::ShapeAndColor, Star, Red};
  std::vector<std::size_t> sizes;
  for (int challenge = 0; challenge <= 4; ++challenge) sizes.push_back(target.MisleadLooks(pool, challenge).size());
  // The sizes fit 5 shapes in 5 colours: 25 - 1 = 24 other looks, 4 * 4 = 16 sharing neither, 4
  // sharing the shape, 4 sharing the colour, and 4 + 4 = 8 sharing exactly one of them.
  EXPECT_THAT(sizes, ElementsAre(24, 16, 4, 4, 8));
  EXPECT_EQ(target.MisleadLooks(pool, 2).front(), LetteredLook(Star, Green));
}

}  // namespace
}  // namespace tez
