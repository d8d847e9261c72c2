// What the sharp players cannot show: wrong answers, time-outs and special scores.

#include <gmock/gmock.h>

#include <set>

#include "framework/GameManager.h"
#include "framework/TezLogicController.h"
#include "support/autoplay/GameRun.h"
#include "support/autoplay/SharpPlayer.h"

namespace tez {
namespace {

using enum TezGameType;
using testing::ElementsAre;

// Pieces are compared by look, not by id or place, so a later piece with the same look is found
// too.
bool IsAmong(const SeenPieces& pieces, const SeenPiece& piece) {
  return std::ranges::count(pieces, piece.Look(), &SeenPiece::Look) > 0;
}

TEST(Game028Test, TheFullestBoardNeverOverlaps) {
  for (std::uint64_t seed = 1; seed <= 30; ++seed) {
    GameRun run({Game028, 22, seed});
    run.AwaitInput();
    const SeenPieces triangles = run.screen.Pieces();
    ASSERT_EQ(triangles.size(), 26u);
    for (const SeenPiece& a : triangles) {
      // A triangle touches itself at distance 0, so a count of 1 means that no other is near. The
      // limit is a little under 1 to forgive rounding between neighbours exactly one unit apart.
      const auto touches = [&](const SeenPiece& b) { return Distance(a.position, b.position) < 0.99f; };
      ASSERT_EQ(std::ranges::count_if(triangles, touches), 1) << "seed " << seed;
    }
  }
}

TEST(Game029Test, EveryObjectWearsALetterInTheColourBlindDisplay) {
  GameRun run({Game029, 50, 1, true});
  run.AwaitInput();
  EXPECT_EQ(run.screen.Pieces().size(), 18u);
  for (const SeenPiece& piece : run.screen.Pieces()) EXPECT_NE(piece.letter, 0);
}

TEST(Game030Test, TappingATriangleOnCourseIsWrongAndStopsTheBoard) {
  GameRun run({Game030, 1});
  run.AwaitInput();
  const SeenPieces triangles = run.screen.Pieces();
  // Two of the three point the way they go.
  const auto isOnCourse = [&](const SeenPiece& p) {
    // With three triangles, the two that share a rotation are on course and the third is the one
    // to find.
    return std::ranges::count(triangles, p.rotation, &SeenPiece::rotation) == 2;
  };
  run.screen.Tap(Where(triangles, isOnCourse).at(0));
  EXPECT_THAT(run.screen.marks, ElementsAre(false));
  run.RunFor(0.5);
  // The board is compared with the snapshot from before the tap: after half a second the first
  // triangle must not have moved.
  EXPECT_TRUE(IsAt(run.screen.Pieces().at(0), triangles[0].position));
}

TEST(Game031Test, TheArticleIsFilledInEveryLanguage) {
  for (const char* language : {"en", "fr", "pt-BR", "es-MX", "it"}) {
    for (const int level : {1, 13, 19}) {
      GameRun run({Game031, level, 1, false, language});
      run.AwaitInput();
      // An opening brace and bracket in the instruction would be a placeholder that nothing has
      // filled in.
      EXPECT_THAT(run.screen.instruction, testing::Not(testing::HasSubstr("{[")));
      if (level == 13 && run.setup.language == "it") {
        EXPECT_THAT(run.screen.instruction, testing::HasSubstr(" le forme "));
      }
    }
  }
}

TEST(Game033Test, TappingAPairedObjectIsWrongAndLeavesItsTwin) {
  GameRun run({Game033, 1});
  run.AwaitInput();
  const SeenPieces pieces = run.screen.Pieces();
  // The count includes the piece itself, so 2 means that it has one twin.
  const auto isPaired = [&](const SeenPiece& p) { return std::ranges::count(pieces, p.Look(), &SeenPiece::Look) == 2; };
  run.screen.Tap(Where(pieces, isPaired).at(0));
  run.Step();
  EXPECT_THAT(run.screen.marks, ElementsAre(false));
  EXPECT_EQ(run.screen.Pieces().size(), 4u);
}

TEST(Game036Test, EvenTheSmallestGuideHasDecoysInRange) {
  int smallestGuide = 100;
  // The search stops at the first guide of 2. The bound on the seeds only keeps it from running
  // on, and the check after the loop fails if no such guide came up.
  for (std::uint64_t seed = 1; seed < 1000 && smallestGuide > 2; ++seed) {
    GameRun run({Game036, 1, seed});
    run.AwaitInput();
    const SeenPieces pieces = run.screen.Pieces();
    const int guide = pieces.front().Number();
    smallestGuide = std::min(smallestGuide, guide);
    for (const SeenPiece& tile : pieces | std::views::drop(1)) {
      ASSERT_GE(tile.Number(), 1);
      // A decoy has to be smaller than the guide and no more than 11: a guide of 2 allows only 1,
      // a guide of 20 allows up to 11.
      ASSERT_LE(tile.Number(), std::min(guide - 1, 11));
    }
  }
  EXPECT_EQ(smallestGuide, 2);
}

TEST(Game036Test, TheGreatestTilesFirstWinWithFewerTapsOrGetStuck) {
  std::set<bool> outcomes;
  // It goes on until the greedy way has both won and got stuck, each in fewer than 14 taps.
  for (std::uint64_t seed = 1; seed <= 60 && outcomes.size() < 2; ++seed) {
    GameRun run({Game036, 50, seed});
    int taps = 0;
    int left = 0;
    for (; run.screen.marks.empty(); ++taps) {
      run.AwaitInput();
      const SeenPieces pieces = run.screen.Pieces();
      // The first piece shows what is still to be filled, so it is left out by its id. A tile fits
      // if it does not exceed that number.
      const auto fits = [&](const SeenPiece& p) { return p.id != pieces[0].id && p.Number() <= pieces[0].Number(); };
      const SeenPieces fitting = Where(pieces, fits);
      ASSERT_FALSE(fitting.empty()) << "The question should have ended";
      const SeenPiece tile = std::ranges::max(fitting, {}, &SeenPiece::Number);
      // What remains after this tap decides the outcome: 0 wins, and anything else when the
      // question ends is a loss.
      left = pieces[0].Number() - tile.Number();
      run.screen.Tap(tile);
    }
    // A win in 5 taps pays 5 + 11 = 16 points, 8000 with the factors of 10 and the level. A loss
    // on the fifth tap pays for the 4 before it, 2000, because the last one earns nothing.
    EXPECT_THAT(run.screen.marks, ElementsAre(left == 0));
    // A tap earns one of the 25 points, and the 11 that 14 taps would leave are paid at the end.
    EXPECT_EQ(run.screen.score, (left == 0 ? taps + 11 : taps - 1) * 10 * 50);
    if (taps < 14) outcomes.insert(left == 0);
  }
  // A set of bools sorts false first, so this order holds whichever outcome came first.
  EXPECT_THAT(outcomes, ElementsAre(false, true));
}

TEST(Game037Test, AQuestionThatEndsByWaitingNeverClimbsAtOnce) {
  std::set<bool> endings;
  for (std::uint64_t seed = 1; seed <= 10; ++seed) {
    GameRun run({Game037, 9, seed});
    SeenPieces seen;
    bool endedByTap = false;
    while (run.screen.marks.empty()) {
      run.AwaitInput();
      const SeenPiece piece = TheOnly(run.screen.Pieces());
      // A look that has already appeared in this question is the one to tap. The check comes
      // before the piece is stored, or it would match itself.
      endedByTap = IsAmong(seen, piece);
      seen.push_back(piece);
      if (endedByTap) run.screen.Tap(piece);
      // Input closes after a tap as well as after a piece that is let pass. Without this wait the
      // next round could read the same piece twice and take it for a repeat.
      run.RunUntil([&] { return !run.screen.isInputOpen; });
    }
    run.AwaitInput();
    EXPECT_THAT(run.screen.marks, ElementsAre(true));
    // The level is read once the next question is open. Starting from 9, a tap lifts it to 10,
    // while a question that ran out by waiting leaves it at 9.
    EXPECT_EQ(GameManager::Instance()->GameSM()->LogicController().Difficulty(), endedByTap ? 10 : 9);
    endings.insert(endedByTap);
  }
  EXPECT_THAT(endings, ElementsAre(false, true));
}

TEST(Game040Test, OnlyWhatIsShownTakesTaps) {
  GameRun run({Game040, 50});
  const std::vector<Vec2> cells = TezGrid(6, 8, kTezRectangleGridSystem.gameBounds).Positions();
  run.AwaitInput();
  const SeenPieces group = run.screen.Pieces();
  // The whole grid is tapped while the group is shown, its own pieces included, and input must
  // stay open.
  for (const Vec2 cell : cells) run.screen.Tap(cell);
  ASSERT_TRUE(run.screen.isInputOpen);

  run.RunUntil([&] { return !run.screen.isInputOpen; });
  run.AwaitInput();
  const SeenPieces shown = run.screen.Pieces();
  // The second screen shows the group again with one newcomer, which is the right answer. Empty
  // cells must take no taps here either.
  ASSERT_EQ(shown.size(), group.size() + 1);
  for (const Vec2 cell : cells) {
    if (std::ranges::none_of(shown, [&](const SeenPiece& p) { return IsAt(p, cell); })) run.screen.Tap(cell);
  }
  ASSERT_TRUE(run.screen.isInputOpen);

  // A piece whose look was in the group is not the newcomer, so this tap is wrong.
  run.screen.Tap(Where(shown, [&](const SeenPiece& p) { return IsAmong(group, p); }).at(0));
  EXPECT_THAT(run.screen.marks, ElementsAre(false));
}

TEST(Games28To40Test, TimedQuestionsLeftAloneAreLostOnceEach) {
  for (const TezGameType game : {Game030, Game032, Game035, Game037, Game040}) {
    SCOPED_TRACE(EnumName(game));
    GameRun run({game, 50});
    // At a third of a second to the frame, moving objects often arrive together.
    run.PlayToEnd([&] { run.engine->clock.Advance(1); });
    // Ten marks and no more: objects that arrive in the same frame may lose a question only once.
    EXPECT_EQ(run.screen.marks, std::vector<bool>(10, false));
    EXPECT_EQ(run.screen.score, 0);
    // Ten misses hold three full sets of three, and each set costs a level: 50 falls to 47.
    EXPECT_EQ(run.StoredLevel(), 47);
  }
}

TEST(Games28To40Test, TheQuestionAfterAStreamWaitsWithoutEnd) {
  for (const TezGameType game : {Game031, Game038}) {
    SCOPED_TRACE(EnumName(game));
    GameRun run({game, 1});
    ASSERT_TRUE(run.RunUntil([&] { return run.screen.ButtonCount() > 0; }, 300));
    // The captions are copied before the wait, so that a question that changed in the meantime
    // would show.
    const std::vector<std::string> captions = run.screen.buttonTexts;
    run.RunFor(30);
    EXPECT_TRUE(run.screen.isInputOpen);
    EXPECT_EQ(run.screen.buttonTexts, captions);
    EXPECT_THAT(run.screen.Pieces(), testing::IsEmpty());
  }
}

}  // namespace
}  // namespace tez
