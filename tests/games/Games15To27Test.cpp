// What the sharp players cannot show: wrong answers, time-outs and special scores.

#include <gmock/gmock.h>

#include <set>

#include "catalogue/TezGridSystem.h"
#include "framework/grid/TezGrid.h"
#include "games/game017/Row.h"
#include "support/autoplay/GameRun.h"
#include "support/autoplay/SharpPlayer.h"

namespace tez {
namespace {

using testing::ElementsAre;

// The piece itself is counted when it is in the list, so a pair gives two and a piece without a
// twin gives one.
SeenPieces Alike(const SeenPieces& pieces, const SeenPiece& piece) {
  return Where(pieces, [&](const SeenPiece& other) { return other.Look() == piece.Look(); });
}

TEST(Game015Test, AnExitTakesNoTapAndTheFartherPersonIsWrong) {
  GameRun run({TezGameType::Game015, 1});
  run.AwaitInput();
  const SeenPiece exit = TheOne(run.screen.Pieces(), std::not_fn(HasFace));
  run.screen.Tap(exit);
  EXPECT_THAT(run.screen.marks, ElementsAre());
  const auto distance = [&](const SeenPiece& piece) { return Distance(piece.position, exit.position); };
  // The exit is still among the pieces, but its distance to itself is 0, so the maximum falls on a
  // person.
  run.screen.Tap(std::ranges::max(run.screen.Pieces(), {}, distance));
  EXPECT_THAT(run.screen.marks, ElementsAre(false));
}

TEST(Game015Test, NobodyOverlapsEvenWhenTheClearanceKeepsOutgrowingTheRoom) {
  // One of the few seeds with which a hundred attempts in a row fail.
  GameRun run({TezGameType::Game015, 6, 3501});
  run.AwaitInput();
  const SeenPieces pieces = run.screen.Pieces();
  for (const SeenPiece& a : pieces) {
    for (const SeenPiece& b : pieces) {
      // A piece is at distance 0 from itself and has to be left out. Any two others need their
      // centres at least one unit apart.
      if (a.id != b.id) {
        ASSERT_GE(Distance(a.position, b.position), 1);
      }
    }
  }
}

TEST(Game016Test, TheCircleFirstMovesAwayAndAnyTapStopsIt) {
  GameRun run({TezGameType::Game016, 1});
  const auto gap = [&] {
    return std::abs(run.screen.Pieces().at(0).position.x - run.screen.Pieces().at(1).position.x);
  };
  run.RunFor(0.5);
  const float atRest = gap();
  // The gap is compared exactly, so the run halts on the first frame with any movement. Two more
  // steps make the direction plain before the tap.
  run.RunUntil([&] { return gap() != atRest; });
  run.Step(2);
  const float atTap = gap();
  EXPECT_GT(atTap, atRest);

  run.screen.Tap(run.screen.Pieces().at(1));
  run.RunFor(0.3);
  // Exact equality after 0.3 seconds shows that the circle stands still, not that it has slowed
  // down.
  EXPECT_EQ(gap(), atTap);
  EXPECT_THAT(run.screen.marks, ElementsAre(false));
}

TEST(Game017Test, ARowWithAnIntruderSharesNeitherTrait) {
  const Sandbox sandbox;
  const Looks pool = BasicPalette().AllLooks();
  for (int i = 0; i < 1000; ++i) {
    std::set<TezShapeType> shapes;
    std::set<TezColorType> colors;
    // The last argument asks for a row with an intruder. The sets drop duplicates, so more than
    // one entry in both means that neither the shape nor the color is common to the whole row. The
    // draw is random, hence the thousand tries.
    for (const TezGamePieceModel& look : game017::DrawRow(pool, RandomOne(pool), true)) {
      shapes.insert(look.shapeType);
      colors.insert(look.colorType);
    }
    ASSERT_TRUE(shapes.size() > 1 && colors.size() > 1);
  }
}

TEST(Game021Test, AFirstHalfIsTakenOnceAndNeedsItsOwnKindButAStrayIsWrongAtOnce) {
  GameRun run({TezGameType::Game021, 1});
  // Looks are counted on the current screen: 2 finds the halves, 1 the strays. It reads the pieces
  // anew on each call, so it also serves for the second question.
  const auto withAlike = [&](std::size_t count) {
    const SeenPieces pieces = run.screen.Pieces();
    return Where(pieces, [&](const SeenPiece& piece) { return Alike(pieces, piece).size() == count; });
  };
  run.AwaitInput();
  const SeenPieces halves = withAlike(2);
  run.screen.Tap(halves.at(0));
  // The second tap on the same half waits for input to open again, so it is the game that ignores
  // it and not a closed screen.
  run.AwaitInput();
  run.screen.Tap(halves[0]);
  EXPECT_THAT(run.screen.marks, ElementsAre());
  // This needs a second pair on the board. A half of another look ends the question that the first
  // half began.
  run.screen.Tap(Where(halves, [&](const SeenPiece& piece) { return piece.Look() != halves[0].Look(); }).at(0));
  EXPECT_THAT(run.screen.marks, ElementsAre(false));

  run.AwaitInput();
  run.screen.Tap(withAlike(1).at(0));
  EXPECT_THAT(run.screen.marks, ElementsAre(false, false));
  // The first half was a correct tap, yet it earns nothing while its partner is not found.
  EXPECT_EQ(run.screen.score, 0);
}

TEST(Game024Test, ThePointsAreSharedByTheBudgetHoweverFewTheExtras) {
  GameRun run({TezGameType::Game024, 50});
  run.AwaitInput();
  const SeenPieces pieces = run.screen.Pieces();
  // The left side has no extras, so twice its count is what the mirror needs: 10 on the left and
  // 28 in all leave 8. The sizes are signed, so the subtraction cannot wrap.
  const auto extras =
      std::ssize(pieces) - 2 * std::ssize(Where(pieces, [](const auto& p) { return p.position.x < 0; }));
  ASSERT_LT(extras, 12);
  run.Seat(GameRun::Player::Sharp);
  run.RunUntil([&] { return !run.screen.marks.empty(); });
  // The budget of 12 shares out 25 points: 2 for each extra and the remaining 1 at the end. With 8
  // extras that is 17 points, times 10 and the level, 8500.
  EXPECT_EQ(run.screen.score, (extras * (25 / 12) + 25 % 12) * 10 * 50);
}

TEST(Game024Test, RemovingAPieceThatTheMirrorNeedsIsWrong) {
  GameRun run({TezGameType::Game024, 1});
  run.AwaitInput();
  const SeenPieces pieces = run.screen.Pieces();
  // At this level no extra in the innermost stack has the look of a needed piece.
  const auto isInner = [](const SeenPiece& piece) { return std::abs(piece.position.x) < 1; };
  const SeenPiece left = Where(Where(pieces, isInner), [](const auto& p) { return p.position.x < 0; }).at(0);
  run.screen.Tap(left);
  EXPECT_THAT(run.screen.marks, ElementsAre());
  // The tap on the left was ignored. Its twin across the middle has the same look and belongs to
  // the mirror image, so removing it is wrong.
  run.screen.Tap(TheOne(Alike(Where(pieces, isInner), left), [](const auto& p) { return p.position.x > 0; }));
  EXPECT_THAT(run.screen.marks, ElementsAre(false));
}

TEST(Game024Test, TheShapesOnTheRightAreTurnedOverButNotTheirLetters) {
  GameRun run({.game = TezGameType::Game024, .colorblind = true});
  run.AwaitInput();
  int turned = 0;
  for (const DrawItem& item : run.screen.Everything()) {
    // A negative width draws an item mirrored. Such items must be sprites, which keeps the letters
    // readable, and their number must equal that of the pieces on the right.
    if (item.size.x >= 0) continue;
    EXPECT_EQ(item.kind, DrawItem::Kind::Sprite);
    EXPECT_GT(item.position.x, 0);
    ++turned;
  }
  EXPECT_EQ(turned, std::ssize(Where(run.screen.Pieces(), [](const auto& p) { return p.position.x > 0; })));
}

TEST(Game025Test, OnlyThePopUpThatShowsTakesATapAndALostItemLetPassIsWrong) {
  GameRun run({TezGameType::Game025, 50});
  run.RunFor(1.5);
  const SeenPieces box = run.screen.Pieces();
  bool wasLostItem = false;
  while (run.screen.marks.empty()) {
    // A lost item that was let pass must have marked the question and ended the loop. Coming round
    // again after one means that the miss was not noticed.
    ASSERT_FALSE(wasLostItem);
    run.AwaitInput();
    const SeenPiece popUp = run.screen.Pieces().at(0);
    wasLostItem = !Alike(box, popUp).empty();
    // Every cell but the one with the pop-up is tapped. Input must still be open afterwards, so
    // the mark can come only from letting the item pass.
    for (const Vec2 cell : TezGrid(6, 8, kTezRectangleGridSystem.gameBounds).Positions()) {
      if (!IsAt(popUp, cell)) run.screen.Tap(cell);
    }
    ASSERT_TRUE(run.screen.isInputOpen);
    run.RunUntil([&] { return !run.screen.isInputOpen; });
  }
  EXPECT_TRUE(wasLostItem);
  EXPECT_THAT(run.screen.marks, ElementsAre(false));
}

TEST(Game026Test, AGroupStaysForTheLevelsTimeFractionsIncluded) {
  GameRun run({TezGameType::Game026, 1});
  const auto& clock = Engine::Current().clock;
  // A show has at least two groups.
  for (int group = 0; group < 2; ++group) {
    run.RunUntil([&] { return run.screen.isInputOpen; });
    const double shownAt = clock.RealTime();
    run.RunUntil([&] { return !run.screen.isInputOpen; });
    // The stay may lie between 1.5 and 2 seconds. Two frames are added because opening and closing
    // are each noticed only at a frame.
    EXPECT_NEAR(clock.RealTime() - shownAt, 1.75, 0.25 + 2 * Sandbox::kFrame);
  }
}

}  // namespace
}  // namespace tez
