/*
 * Tests the colour word puzzles and the board they are played on. The data test tries every
 * pairing of each puzzle, while the board tests deal a known puzzle and play it by touches at the
 * tiles' positions. Matches, tries and the end of the game are then read back from the board.
 */
#include <gmock/gmock.h>

#include <numeric>
#include <set>

#include "catalogue/TezEvent.h"
#include "games/colourword/TezPreGameController.h"
#include "platform/scene/Touch.h"
#include "support/Sandbox.h"

namespace tez {
namespace {

using Pairing = std::array<int, PrePuzzle::kPairs>;

std::vector<Pairing> Solutions(const PrePuzzle& puzzle) {
  std::vector<Pairing> solutions;
  Pairing partner;
  // Starts in ascending order, since next_permutation visits all the pairings only from there.
  std::iota(partner.begin(), partner.end(), 0);
  do {
    int i = 0;
    while (i < PrePuzzle::kPairs && puzzle.left[i].CanMatch(puzzle.right[partner[i]])) ++i;
    if (i == PrePuzzle::kPairs) solutions.push_back(partner);
  } while (std::ranges::next_permutation(partner).found);
  return solutions;
}

TEST(ColourWordPuzzlesTest, AllDifferAndEachCanBeSolved) {
  std::set<std::pair<PrePuzzle::Side, PrePuzzle::Side>> different;
  for (PrePuzzle puzzle : PreGameData::Puzzles) {
    EXPECT_THAT(Solutions(puzzle).size(), testing::AllOf(testing::Ge(1u), testing::Le(48u)));
    // Sorted sides make two puzzles equal when they differ just in the order of their tiles. The
    // loop works on a copy, so the data keeps its order.
    std::ranges::sort(puzzle.left);
    std::ranges::sort(puzzle.right);
    different.emplace(puzzle.left, puzzle.right);
  }
  EXPECT_EQ(different.size(), 240u);
}

struct ColourWordTest : testing::Test, Sandbox {
  // Gives the board a puzzle in which the left word i matches the right words i and i + 1, and no others.
  ColourWordTest() {
    for (int i = 0; i < PrePuzzle::kPairs; ++i) {
      Left(i).Init({PreTileColor(i), PreTileColor(i + 1)});
      Right(i).Init({PreTileColor::YELLOW, PreTileColor(i)});
    }
  }

  PreTile& Left(int i) const { return *board.LeftTiles()[i]; }
  PreTile& Right(int i) const { return *board.RightTiles()[i]; }
  static void Tap(const PreTile& tile) { Touch::Instance().Press(tile.Object().WorldPosition()); }
  void Pair(int left, int right) const {
    Tap(Left(left));
    Tap(Right(right));
  }
  void Solve() const {
    for (int i = 0; i < PrePuzzle::kPairs; ++i) Pair(i, i);
  }

  std::vector<bool> resetButton;
  // Declared after resetButton, so the list already exists if the callback runs while the
  // controller is spawned.
  const PreBoard& board = Spawn<TezPreGameController>([this](bool shown) { resetButton.push_back(shown); }).Board();
};

TEST_F(ColourWordTest, SixTriesArePerfectAPickDoesNotCompleteAgainAndTheStarDealsAnew) {
  // Picking another word and dropping the pick are not tries, so the six pairs of Solve are the
  // only ones counted.
  Tap(Left(0));
  Tap(Left(1));
  Tap(Left(1));
  Solve();
  EXPECT_TRUE(board.isGameOver && board.IsPerfect());

  Tap(Left(0));
  EXPECT_EQ(Right(0).DisplayState(), PreTileState::MATCHED_HIGHLIGHTED);
  EXPECT_THAT(resetButton, testing::ElementsAre(true, false));

  Touch::Instance().Press({0, 0});
  EXPECT_FALSE(board.isGameOver);
  EXPECT_EQ(board.NumGuesses(), 0);
  EXPECT_EQ(Left(0).DisplayState(), PreTileState::NORMAL);
}

TEST_F(ColourWordTest, WrongTriesBrokenPairsAndResetsAllStayCounted) {
  Pair(0, 3);
  EXPECT_EQ(Left(0).DisplayState(), PreTileState::NORMAL);
  Pair(0, 1);
  // Takes the right word away from left 0, which is free again, while right 1 stays matched with
  // its new partner.
  Pair(1, 1);
  EXPECT_EQ(Left(0).DisplayState(), PreTileState::NORMAL);
  EXPECT_EQ(Right(1).DisplayState(), PreTileState::MATCHED);

  SendEvent(TezEvent::PRE_RESET_GAME);
  EXPECT_EQ(Right(1).DisplayState(), PreTileState::NORMAL);
  Solve();
  EXPECT_TRUE(board.isGameOver);
  // Three tries before the reset and six in Solve.
  EXPECT_EQ(board.NumGuesses(), 9);
}

}  // namespace
}  // namespace tez
