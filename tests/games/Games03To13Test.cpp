// What the sharp players of games 3 to 13 and 18 cannot show.

#include <gmock/gmock.h>

#include <set>

#include "platform/device/Localisation.h"
#include "support/autoplay/GameRun.h"
#include "support/autoplay/SeenWords.h"
#include "support/autoplay/SharpPlayer.h"

namespace tez {
namespace {

using testing::ElementsAre;

TEST(ColorWordsTest, DifferInEveryLanguage) {
  const Sandbox sandbox;
  for (const Language& language : Localisation::Languages()) {
    Localisation::SetLanguage(language.code);
    std::set<std::string> words;
    // The set drops duplicates, so two colours that share a word in some language leave it smaller
    // than the list.
    for (const ColorWord& color : kColorWords) words.insert(color.Text());
    EXPECT_EQ(words.size(), kColorWords.size()) << language.code;
  }
}

TEST(Game005Test, TappingSomeoneWhoStandsStillIsWrong) {
  GameRun run({TezGameType::Game005, 1});
  run.RunFor(0.5);
  // These places are noted before input opens. Whoever is found at one of them afterwards has not
  // moved and is the wrong answer.
  const SeenPieces before = run.screen.Pieces();
  run.AwaitInput();
  run.screen.Tap(TheOne(run.screen.Pieces(), [&](const SeenPiece& piece) { return IsAnyAt(before, piece.position); }));
  EXPECT_THAT(run.screen.marks, ElementsAre(false));
}

TEST(Game006Test, TheOrdersAreGoneBeforeTheQuestionAndTakeNoTaps) {
  GameRun run({TezGameType::Game006, 50});
  run.RunFor(1);
  // The pieces without a face are the orders. They are kept so that their places can be tapped
  // after they have gone.
  const SeenPieces items = Where(run.screen.Pieces(), std::not_fn(HasFace));
  ASSERT_EQ(items.size(), 24u);
  run.AwaitInput();
  EXPECT_EQ(run.screen.Pieces(0.01f).size(), 4u);
  // The taps go to the 24 remembered places, and none of them may mark the question.
  for (const SeenPiece& item : items) run.screen.Tap(item);
  EXPECT_THAT(run.screen.marks, ElementsAre());
}

// One counter above one ticket.
struct Game008Test : testing::Test {
  // The number is called when both tiles show the same text. The size is compared first, so the
  // indexes are not used on a screen with fewer tiles.
  bool IsCalled() const {
    const SeenPieces tiles = run.screen.Pieces();
    return tiles.size() == 2 && tiles[0].text == tiles[1].text;
  }

  // GoogleTest builds a new fixture for each test, so each starts with a fresh run at level 1.
  GameRun run{{TezGameType::Game008, 1}};
};

TEST_F(Game008Test, ATapInTheInstantThatInputOpensOnTheCallIsRight) {
  // The run stops at the first moment when both conditions hold, so the tap follows without any
  // delay.
  ASSERT_TRUE(run.RunUntil([this] { return run.screen.isInputOpen && IsCalled(); }));
  run.screen.Tap(run.screen.Pieces().at(1));
  EXPECT_THAT(run.screen.marks, ElementsAre(true));
}

TEST_F(Game008Test, AnEarlyTapIsWrongAndACallIsMissedAfterFourSeconds) {
  run.AwaitInput();
  run.screen.Tap(run.screen.Pieces().at(1));
  EXPECT_THAT(run.screen.marks, ElementsAre(false));

  // The early tap has already used up one question, so this is the next call. After 3.9 seconds it
  // is still unmarked; 0.2 more make 4.1, past the limit of four, and the second miss appears.
  ASSERT_TRUE(run.RunUntil([this] { return IsCalled(); }));
  run.RunFor(3.9);
  EXPECT_THAT(run.screen.marks, ElementsAre(false));
  run.RunFor(0.2);
  EXPECT_THAT(run.screen.marks, ElementsAre(false, false));
}

TEST(Game009Test, TheSelectionMovesFreelyWithinAColumnAndAWrongPartnerEndsTheQuestion) {
  GameRun run({TezGameType::Game009, 1});
  run.AwaitInput();
  const SeenPieces tiles = run.screen.Pieces();
  // Tiles 0 and 2 form the left column, 1 and 3 the right one. The references point into the local
  // copy, so they stay valid while the screen changes.
  const SeenPiece &upperLeft = tiles.at(0), &lowerLeft = tiles.at(2);
  // The stranger is the tile on the right that is not the partner of the lower left one: if tile 1
  // shares a color with it, tile 3 is taken.
  const SeenPiece& stranger = ShareAColor(lowerLeft, tiles.at(1)) ? tiles.at(3) : tiles.at(1);
  const auto tapCorner = [&](const SeenPiece& tile) {
    // The tap lands well off the centre, to show that the whole tile takes it. The wait lets the
    // change of size finish before it is measured.
    run.screen.Tap(tile.position + Vec2{1.2f, 0.3f});
    run.RunFor(0.6);
  };
  const auto enlarged = [&] {
    std::vector<Vec2> positions;
    for (const SeenPiece& tile : run.screen.Pieces()) {
      // The size at rest comes from the first snapshot; a tile counts as selected when it is more
      // than a fifth larger.
      if (tile.scale > upperLeft.scale * 1.2f) positions.push_back(tile.position);
    }
    return positions;
  };

  tapCorner(stranger);
  EXPECT_THAT(enlarged(), ElementsAre(stranger.position));
  tapCorner(stranger);
  EXPECT_THAT(enlarged(), ElementsAre());
  // Two taps in the same column only move the selection. The stranger in the other column then
  // completes a pair, and that is judged.
  tapCorner(upperLeft);
  tapCorner(lowerLeft);
  EXPECT_THAT(enlarged(), ElementsAre(lowerLeft.position));
  EXPECT_THAT(run.screen.marks, ElementsAre());
  tapCorner(stranger);
  EXPECT_THAT(run.screen.marks, ElementsAre(false));
}

TEST(Game013Test, HopsStayClearOfTheInstruction) {
  GameRun run({TezGameType::Game013, 50});
  run.Seat(GameRun::Player::Sharp);
  float highest = 0;
  while (run.screen.marks.size() < 3) {
    run.RunFor(0.1);
    for (const SeenPiece& face : run.screen.Pieces()) highest = std::max(highest, face.position.y);
  }
  // The lower bound proves that high hops were really seen in the three questions; without it,
  // faces that stay low would pass unnoticed.
  EXPECT_THAT(highest, testing::AllOf(testing::Gt(3.f), testing::Le(3.75f)));
}

TEST(Game018Test, TheKeyTakesNoTapsAndATileThatSharesAColorIsWrongAndStays) {
  GameRun run({TezGameType::Game018, 1});
  run.AwaitInput();
  const SeenPieces tiles = run.screen.Pieces();
  run.screen.Tap(tiles.at(0));
  EXPECT_THAT(run.screen.marks, ElementsAre());
  // One of the two tiles shares a color with the key, tile 0. If it is not tile 1, it must be tile
  // 2.
  run.screen.Tap(ShareAColor(tiles.at(0), tiles.at(1)) ? tiles.at(1) : tiles.at(2));
  run.Step();
  EXPECT_THAT(run.screen.marks, ElementsAre(false));
  EXPECT_EQ(run.screen.Pieces().size(), 3u);
}

}  // namespace
}  // namespace tez
