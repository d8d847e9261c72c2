// What the sharp players cannot show: wrong answers, time-outs and special scores.

#include <gmock/gmock.h>

#include "support/autoplay/GameRun.h"
#include "support/autoplay/SeenChain.h"

namespace tez {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(Game041Test, NoLetterGivesAPlaceAwayAndAWrongTapRevealsTheRightOne) {
  GameRun run({.game = TezGameType::Game041, .level = 3, .colorblind = true});
  run.RunFor(0.5);
  // The pieces are remembered while they can be seen, since their places have to be known once the
  // board is empty.
  const SeenPieces shown = run.screen.Pieces();
  run.AwaitInput();
  // The colour-blind display is on, so this also proves that no letter stays behind to give away a
  // hidden piece.
  EXPECT_THAT(run.screen.Everything(), IsEmpty());

  // The question piece tells which look is sought. The other piece is tapped to get the wrong
  // answer, and the sought one must then be the only piece shown, in its old place and at full
  // size.
  const auto isSought = [&](const SeenPiece& piece) { return piece.Look() == run.screen.questionPiece->Look(); };
  // Beyond the piece's own edge, but within what the level forgives.
  run.screen.Tap(TheOne(shown, std::not_fn(isSought)).position + Vec2{0.65f, 0});
  EXPECT_THAT(run.screen.marks, ElementsAre(false));
  run.RunFor(0.3);
  ASSERT_EQ(run.screen.Pieces().size(), 1u);
  EXPECT_TRUE(IsAt(run.screen.Pieces().front(), TheOne(shown, isSought).position));
  EXPECT_FLOAT_EQ(run.screen.Pieces().front().scale, 1);
}

TEST(Game042Test, LeftAloneAQuestionIsMissedAtItsFirstEqualGroupsAndNoLaterThanTheNinth) {
  for (const int level : {4, 8}) {
    for (std::uint64_t seed = 1; seed <= 4; ++seed) {
      GameRun run({TezGameType::Game042, level, seed});
      // After three misses the level falls.
      for (int step = 1; run.screen.marks.size() < 3; ++step) {
        run.AwaitInput();
        Looks sides[2];
        // The comparison picks the side: false is 0 for the left, true is 1 for the right.
        for (const SeenPiece& piece : run.screen.Pieces()) sides[piece.position.x > 0].push_back(piece.Look());
        const std::size_t marked = run.screen.marks.size();
        ASSERT_TRUE(run.RunUntil([&] { return !run.screen.isInputOpen; }, 5));
        // Order does not matter: A, B on the left equals B, A on the right. A miss must come
        // exactly when the sides are equal, so unequal groups may not be marked and equal ones may
        // not slip by.
        ASSERT_EQ(run.screen.marks.size() > marked, std::ranges::is_permutation(sides[0], sides[1]));
        ASSERT_LE(step, 9);
        if (run.screen.marks.size() > marked) step = 0;
      }
      EXPECT_EQ(run.Correct(), 0);
    }
  }
}

TEST(ChainGameTest, StartMarkersTakeNoTapsAndNothingOfAChainOutlastsItsQuestion) {
  for (const TezGameType game : {TezGameType::Game043, TezGameType::Game047, TezGameType::Game049}) {
    GameRun run({game, 20});
    run.AwaitInput();
    const SeenPieces markers = Where(run.screen.Pieces(0.1f), IsStartMarker);
    ASSERT_EQ(markers.size(), 3u);
    // Input that is still open after three taps shows that the markers were not taken for answers.
    for (const SeenPiece& marker : markers) run.screen.Tap(marker);
    EXPECT_TRUE(run.screen.isInputOpen);

    run.Seat(GameRun::Player::Sharp);
    ASSERT_TRUE(run.RunUntil([&] { return !run.screen.marks.empty(); }, 30));
    // The second gives the chain time to disappear. After that only the tray of Game049 may remain
    // on the screen.
    run.RunFor(1);
    const std::size_t trays = game == TezGameType::Game049 ? 1 : 0;
    EXPECT_EQ(run.screen.Everything().size(), trays);
  }
}

TEST(Game044Test, AMultipleOutOfOrderOrOneToBeSkippedIsWrong) {
  for (const int index : {1, 2}) {
    GameRun run({TezGameType::Game044, 1});
    run.AwaitInput();
    SeenPieces pieces = run.screen.Pieces();
    std::ranges::sort(pieces, {}, &SeenPiece::Number);
    // After sorting, index 0 is the smallest number and the right first tap. Either of the next
    // two must be wrong.
    run.screen.Tap(pieces.at(index));
    EXPECT_THAT(run.screen.marks, ElementsAre(false));
  }
}

TEST(TargetGamesTest, NoPlaceholderReachesTheScreen) {
  for (const TezGameType game : {TezGameType::Game044, TezGameType::Game048}) {
    for (const char* language : {"pt-BR", "es-MX", "it"}) {
      for (const int level : {1, 6, 7}) {
        GameRun run({.game = game, .level = level, .language = language});
        run.AwaitInput();
        EXPECT_THAT(run.screen.instruction, testing::Not(testing::HasSubstr("{[")));
      }
    }
  }
}

TEST(Game045Test, WithMoreStepsThanPointsOnlyTheBonusScores) {
  GameRun run({TezGameType::Game045, 17});
  run.Seat(GameRun::Player::Sharp);
  ASSERT_TRUE(run.RunUntil([&] { return !run.screen.marks.empty(); }, 30));
  // The steps add nothing: the whole score is 10 * 17 * 10 = 1700, in which 17 is the level.
  EXPECT_EQ(run.screen.score, 10 * 17 * 10);
}

TEST(Game046Test, TheLineShowsWhatWasTypedAndASymbolIsWrong) {
  GameRun run({TezGameType::Game046, 1});
  const auto type = [&](const std::string& text) {
    run.AwaitInput();
    run.screen.Tap(TheOne(run.screen.Pieces(), [&](const SeenPiece& key) { return key.text == text; }));
  };
  const auto numbersShown = [&] {
    std::vector<std::string> labels;
    for (const DrawItem& item : run.screen.Everything()) {
      // Labels that have faded to half or less are not counted, so a number on its way out does
      // not pass for one still shown.
      if (item.kind == DrawItem::Kind::Label && item.color.a > 0.5f) labels.push_back(item.content);
    }
    return labels;
  };
  run.RunFor(1);
  EXPECT_THAT(run.screen.Pieces(), IsEmpty());
  const int number = NumbersIn(run.screen.instruction).at(0);
  // While it is to be remembered, the number also stands where the keys will be.
  EXPECT_THAT(numbersShown(), ElementsAre(std::to_string(number)));
  // Integer division leaves the first of three digits: 472 gives 4.
  const int firstDigit = number / 100;
  type(std::to_string(firstDigit));
  // Once typing starts, the instruction holds the digits typed so far in place of the number to
  // remember.
  EXPECT_THAT(NumbersIn(run.screen.instruction), ElementsAre(firstDigit));
  EXPECT_THAT(numbersShown(), testing::Not(testing::Contains(std::to_string(number))));
  type("#");
  EXPECT_THAT(run.screen.marks, ElementsAre(false));
}

TEST(Game047Test, Level35AsksForEightPiecesInTheChainsOrder) {
  GameRun run({TezGameType::Game047, 35});
  run.AwaitInput();
  SeenPieces unique;
  for (const SeenPiece& link : FollowChain(run.screen)) {
    const auto isRepeated = [&](const SeenPiece& other) { return other.Look().SharesTraitWith(link.Look()); };
    // Only the first link of each kind is kept: one that shares a trait with a link already kept
    // counts as a repeat. The order of the chain is preserved.
    if (std::ranges::none_of(unique, isRepeated)) unique.push_back(link);
  }
  ASSERT_EQ(unique.size(), 8u);
  // The second piece is tapped before the first, so a right piece at the wrong time is still
  // wrong.
  run.screen.Tap(unique[1]);
  EXPECT_THAT(run.screen.marks, ElementsAre(false));
}

TEST(Game048Test, AQuestionHasItsDistractorsEvenWhenThinningLeavesNoLook) {
  // That happens to one question in thirty at this level.
  for (std::uint64_t seed = 1; seed <= 100; ++seed) {
    // At one in thirty, a hundred seeds should meet the rare case about three times.
    GameRun run({TezGameType::Game048, 6, seed});
    run.AwaitInput();
    ASSERT_EQ(run.screen.Pieces().size(), 7u) << seed;
  }
}

TEST(Game051Test, TheLettersAreGoneAndAllStandStillWhenInputOpens) {
  GameRun run({TezGameType::Game051, 50});
  run.AwaitInput();
  const DrawList stopped = run.screen.Everything();
  for (const SeenPiece& piece : run.screen.Pieces()) EXPECT_EQ(piece.text, "");
  run.RunFor(0.5);
  // The complete draw list is compared with the one from half a second before, so any movement or
  // fading would show.
  EXPECT_EQ(run.screen.Everything(), stopped);
}

}  // namespace
}  // namespace tez
