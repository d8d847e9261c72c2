/*
 * Plays the legacy scenes by pressing at the world positions of their objects and reads the
 * outcome from sprites, boxes and interface texts. LegacyScene holds the shared lookups, and
 * LegacyColourWords adds the handling of two columns of tiles. The deals are random, so the tests
 * work out the right answer from what is shown and repeat over many deals instead of expecting
 * fixed boards.
 */
#include <algorithm>
#include <map>
#include <set>

#include "devtools/legacy/FruitGenerator.h"
#include "devtools/legacy/GameGenerator.h"
#include "devtools/legacy/Toys.h"
#include "platform/scene/Random.h"
#include "support/UiTest.h"

namespace tez {
namespace {

class LegacyScene : public UiTest {
 protected:
  SceneObject& Named(std::string_view name) { return *engine->Scene().Find(name); }
  void Tap(const SceneObject& object) {
    ui->ClickWorld(object.WorldPosition());
    Step();
  }

  // How often each picture shows on the object.
  std::map<std::string, int> PicturesOn(std::string_view name) {
    // Sprites without an image are left out, so the size of the map is the number of different
    // pictures on show.
    std::map<std::string, int> counts;
    for (const Sprite* sprite : Named(name).FindAll<Sprite>()) {
      if (!sprite->image.empty()) ++counts[sprite->image];
    }
    return counts;
  }

  // Presses the spot twice, first bare and then with a collider on it that belongs to no game. The
  // stray object goes before the draw lists are compared, so that only a reaction of the game
  // could make them differ.
  void ExpectStrayPressesIgnored(Vec2 emptySpot) {
    const DrawList before = CollectDrawList();
    const std::string score = ui->Text("score");
    ui->ClickWorld(emptySpot);
    SceneObject& stray = engine->Scene().AddChild("Stray");
    stray.position = emptySpot;
    stray.Add<Collider>();
    Tap(stray);
    stray.Destroy();
    EXPECT_EQ(CollectDrawList(), before);
    EXPECT_EQ(ui->Text("score"), score);
  }
};

class LegacyColourWords : public LegacyScene {
 protected:
  using Side = ButtonScript::Side;
  using LegacyScene::Tap;

  // This overload would hide the inherited one for single objects, hence the using declaration
  // above.
  void Tap(const ButtonScript& first, const ButtonScript& second) {
    Tap(first.Object());
    Tap(second.Object());
  }
  std::vector<ButtonScript*> Tiles() { return engine->Scene().FindAll<ButtonScript>(); }
  static bool LooksMatched(const ButtonScript& tile) {
    return tile.Object().FindAll<Box>().front()->color == ButtonScript::nowMatched;
  }
  // The first tile of the other column that shares a colour with this one, or that shares none.
  ButtonScript& Opposite(const ButtonScript& tile, bool sharing) {
    // With sharing false this finds a tile whose pairing must fail. The exception ends the test if
    // the deal has no such tile.
    for (ButtonScript* other : Tiles()) {
      if (other->side != tile.side && other->word.CanMatch(tile.word) == sharing) return *other;
    }
    throw std::logic_error("No such tile");
  }
};

TEST_F(LegacyColourWords, EveryDealCanBePairedWithNoPairOnOneRow) {
  for (int deal = 0; deal < 15; ++deal) {
    Open("LegacyColourWords");
    const auto tiles = Tiles();
    ASSERT_EQ(tiles.size(), 12u);
    // Tiles 0 to 5 are one column and 6 to 11 the other; rows[r] is the row in the second column
    // paired with row r of the first. The search starts from the identity and takes the
    // permutations in ascending order. After the last one, found is false and the assertion
    // reports a deal that cannot be solved.
    std::array rows{0, 1, 2, 3, 4, 5};
    const auto fits = [&](int row) {
      return rows[row] != row && tiles[row]->word.CanMatch(tiles[6 + rows[row]]->word);
    };
    while (!std::ranges::all_of(rows, fits)) ASSERT_TRUE(std::ranges::next_permutation(rows).found);

    for (int row = 0; row < 6; ++row) {
      if (deal == 0 && row == 3) Shot("legacy-colour-words");
      Tap(*tiles[row], *tiles[6 + rows[row]]);
    }
    EXPECT_TRUE(std::ranges::all_of(tiles, [](auto* tile) { return LooksMatched(*tile); }));
  }
}

TEST_F(LegacyColourWords, SelectionMovesWithinAColumnAndAMismatchFlashesButBreaksNoPair) {
  Open("LegacyColourWords");
  ButtonScript& tile = *Tiles()[0];
  ButtonScript& below = *Tiles()[1];
  // Both tiles lie in the same column, so the second press moves the selection instead of trying a
  // pair. Pressing the selected tile again then clears it.
  Tap(tile, below);
  EXPECT_FALSE(tile.IsActive());
  EXPECT_TRUE(below.IsActive());
  Shot("legacy-colour-words-selected");
  Tap(below.Object());
  EXPECT_FALSE(below.IsActive());

  ButtonScript& partner = Opposite(tile, true);
  ButtonScript& stranger = Opposite(tile, false);
  Tap(tile, partner);
  // The stranger is pressed first, so the mismatch shows on the tile pressed second, which keeps
  // its partner all the while.
  Tap(stranger, tile);
  EXPECT_FALSE(stranger.IsActive() || stranger.IsMismatched());
  EXPECT_EQ(tile.MatchedTo(), &partner);
  // The flash is still on 0.13 seconds after the mismatch and is over by 0.2.
  RunFor(0.13);
  EXPECT_TRUE(tile.IsMismatched());
  RunFor(0.07);
  EXPECT_FALSE(tile.IsMismatched());

  // Choosing an existing pair again, in the other order, leaves it matched.
  Tap(partner, tile);
  EXPECT_FALSE(partner.IsActive());
  EXPECT_EQ(partner.MatchedTo(), &tile);
}

TEST_F(LegacyColourWords, PairsStayMutualThroughRematches) {
  int doubleRematches = 0;
  for (int deal = 0; deal < 6; ++deal) {
    Open("LegacyColourWords");
    const auto tiles = Tiles();
    for (int attempt = 0; attempt < 80; ++attempt) {
      ButtonScript* first = tiles[Random::Range(0, 6)];
      ButtonScript* second = tiles[Random::Range(6, 12)];
      // Every other attempt starts from the second column, so both press orders are covered.
      if (attempt % 2) std::swap(first, second);
      const bool sharing = first->word.CanMatch(second->word);
      // Counts the hardest case, in which both tiles must give up other partners at once. The
      // check after the loops makes sure that the random choices really produced it. It has to be
      // computed before the presses, which change the partners.
      doubleRematches += sharing && first->MatchedTo() && second->MatchedTo() && first->MatchedTo() != second;
      Touch::Instance().Press(first->Object().WorldPosition());
      Touch::Instance().Press(second->Object().WorldPosition());

      ASSERT_EQ(first->MatchedTo() == second, sharing);
      for (const ButtonScript* tile : tiles) {
        // A tile left pointing at a partner that has since moved on would fail here.
        ASSERT_TRUE(!tile->MatchedTo() || tile->MatchedTo()->MatchedTo() == tile);
        ASSERT_EQ(LooksMatched(*tile), tile->MatchedTo() != nullptr);
        ASSERT_FALSE(tile->IsActive());
      }
    }
  }
  EXPECT_GT(doubleRematches, 0);
}

TEST_F(LegacyScene, TheRicherHalfOfFruitScoresAndKindsGrowWithTheScore) {
  Open("LegacyFruit");
  // Taps the side with more of the target picture, or the other side when rightly is false. With
  // more on the right and rightly false, the comparison holds and the left side is tapped. A
  // picture missing from a side counts as 0.
  const auto answer = [&](bool rightly) {
    const std::string target = PicturesOn("Target").begin()->first;
    const bool moreOnLeft = PicturesOn("FruitSpriteLeft")[target] > PicturesOn("FruitSpriteRight")[target];
    Tap(Named(moreOnLeft == rightly ? "FruitSpriteLeft" : "FruitSpriteRight"));
  };

  for (int score = 0; score < 23; ++score) {
    ASSERT_EQ(ui->Text("score"), std::to_string(score));
    auto kinds = PicturesOn("FruitSpriteLeft");
    // Kinds present on both sides stay behind in the merged-from map, so each kind is counted
    // once.
    kinds.merge(PicturesOn("FruitSpriteRight"));
    // Every three points add a kind, from 2 at score 0 to 7 at score 15; the limit of 8 is reached
    // at 18.
    EXPECT_EQ(std::ssize(kinds), std::min(2 + score / 3, 8)) << score;
    if (score % 21 == 0) Shot("legacy-fruit-" + std::to_string(score));
    if (score == 4) ExpectStrayPressesIgnored({2, 3.7f});
    answer(true);
  }

  const DrawList before = CollectDrawList();
  // A wrong answer costs no point, yet the picture must change.
  answer(false);
  EXPECT_EQ(ui->Text("score"), "23");
  EXPECT_NE(CollectDrawList(), before);
}

TEST_F(LegacyScene, AFruitPuzzleNeverTiesNorLacksItsTarget) {
  // With eight kinds, one draw in 270 has no target.
  for (int i = 0; i < 3000; ++i) {
    // Three draws in four use eight kinds, which makes 2250 of them, so about eight would lack a
    // target if nothing prevented it. Such a puzzle would have 0 targets on both sides, so the one
    // comparison catches it as well as a tie.
    const auto puzzle = FruitGenerator::Puzzle::Draw(i % 4 ? 8 : 2);
    ASSERT_NE(puzzle.TargetsOn(0), puzzle.TargetsOn(1));
  }
}

TEST_F(LegacyScene, RockPaperScissorsIsWonByPlayingEachHandAgainstTheGrid) {
  Open("LegacyRockPaperScissors");
  const std::array<std::string, 3> pictures{"legacy/rock", "legacy/paper", "legacy/scissors"};
  const std::array<std::string, 3> buttons{"RockButton", "PaperButton", "ScissorsButton"};
  std::set<std::string> asked;
  const auto solve = [&] {
    // The set gathers the different prompts; insert leads to the stored text whether or not it was
    // new.
    const std::string question = *asked.insert(ui->Text("prompt")).first;
    const auto says = [&](const char* word) { return question.find(word) != std::string::npos; };
    auto shown = PicturesOn("Hands");
    std::array<int, 3> outcomes;
    // Counts, for each hand, the shown pictures that give the outcome asked for. Adding 2 finds
    // the hand that mine beats: paper is 1, and (1 + 2) % 3 is 0, rock. For a loss, adding 1 finds
    // the hand that beats mine, and otherwise the same hand is a draw.
    for (int mine = 0; mine < 3; ++mine)
      outcomes[mine] = shown[pictures[(mine + (says("win") ? 2 : says("loss"))) % 3]];
    // Without "most" in the prompt the answer is the hand with exactly one such picture. That is
    // unique, as one picture alone appears once in each grid.
    return (says("most") ? std::ranges::max_element(outcomes) : std::ranges::find(outcomes, 1)) - outcomes.begin();
  };

  for (int score = 0; score < 30; ++score) {
    ASSERT_EQ(ui->Text("score"), std::to_string(score));
    std::multiset<int> copies;
    for (const auto& [picture, count] : PicturesOn("Hands")) copies.insert(count);
    using Copies = std::multiset<int>;
    EXPECT_EQ(copies, (score < 5 ? Copies{1, 2} : score < 10 ? Copies{1, 2, 3} : Copies{1, 3, 5}));
    if (score == 0 || score == 10) Shot("legacy-hands-" + std::to_string(score));
    if (score < 2) ExpectStrayPressesIgnored({0, -2});

    const auto before = PicturesOn("Hands");
    // An offset of 1 or 2 from the right hand is always a wrong one. The score must stay while the
    // grid changes, so solve() has to read the new question before the right tap.
    Tap(Named(buttons.at((solve() + 1 + score % 2) % 3)));
    ASSERT_EQ(ui->Text("score"), std::to_string(score));
    EXPECT_NE(PicturesOn("Hands"), before);
    Tap(Named(buttons.at(solve())));
  }
  EXPECT_EQ(asked.size(), 6u);
}

TEST_F(LegacyScene, TheCubeIsPushedOnlyWhileItIsSlow) {
  Open("LegacyToys");
  const Cube& cube = *Named("Cube").Get<Cube>();
  Step();
  EXPECT_GT(cube.AngularSpeed(), 0);
  int slowFrames = 0;
  for (int frame = 0; frame < 900; ++frame) {
    const float before = cube.AngularSpeed();
    Step();
    // Only a frame that begins below speed 2 may make the cube faster. The limits after the loop
    // make sure that pushes were possible, but that the cube was not slow for most of the run.
    if (before < 2) {
      ++slowFrames;
    } else {
      ASSERT_LE(cube.AngularSpeed(), before);
    }
    if (frame == 200) Shot("legacy-toys");
  }
  EXPECT_GT(slowFrames, 1);
  EXPECT_LT(slowFrames, 200);
  EXPECT_NE(Named("Cube").rotation, 0);
  EXPECT_LT(ui->ColorAt(Named("Ball").WorldPosition()).b, 0.5f) << "What stands still must be painted too";
}

TEST_F(LegacyScene, TheSpinningCubeFollowsItsSpeedAndGameTime) {
  Open("LegacyToys");
  // Sixty steps are one second of game time, so the change in yaw equals the speed in degrees per
  // second.
  const auto turnInASecond = [&] {
    const CubeModel& model = *Named("CubeSpin").Get<CubeModel>();
    const float before = model.Yaw();
    Step(60);
    return model.Yaw() - before;
  };
  EXPECT_NEAR(turnInASecond(), 10, 0.01);
  Named("CubeSpin").Get<CubeSpin>()->speed = -30;
  EXPECT_NEAR(turnInASecond(), -30, 0.01);
  // With the time scale at 0 the steps go on, but the model must not turn at all.
  engine->clock.timeScale = 0;
  EXPECT_EQ(turnInASecond(), 0);
}

}  // namespace
}  // namespace tez
