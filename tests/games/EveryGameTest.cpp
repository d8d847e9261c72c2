/*
 * Plays the registered games through with a sharp and a random player, and checks their tap
 * effects, descriptions and tutorials. The play tests build a GameRun, seat a player, run to the
 * end and only then read the marks, the log and the ended flag. The tutorial tests start no run:
 * they open a Sandbox and examine the draw items of the loaded pages. The game under test is the
 * parameter, and its number also shifts the levels, seed, language and display that it is tried
 * with.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "catalogue/TezGameData.h"
#include "framework/Tutorial.h"
#include "platform/device/Localisation.h"
#include "platform/scene/Drawable.h"
#include "support/autoplay/GameRun.h"

namespace tez {
namespace {

struct EveryGameTest : testing::TestWithParam<TezGameType> {
  int Number() const { return static_cast<int>(GetParam()); }

  // Each game lands on other levels. The sanitizers are slow, so they get a wider stride.
  std::vector<int> Levels(int stride) const {
    // Game 7 with stride 4 gets 1, 50 and then 5, 9, 13 up to 49; in a debug build the stride is
    // 16 and leaves 9, 25 and 41. With stride 16 a debug build steps by 64, so a game numbered 48
    // or more is played at levels 1 and 50 alone.
    if (kIsDebugBuild) stride *= 4;
    std::vector<int> levels = {1, 50};
    for (int level = 2 + Number() % stride; level < 50; level += stride) levels.push_back(level);
    return levels;
  }
};

TEST_P(EveryGameTest, TheSharpPlayerWinsEveryQuestion) {
  // Starting from the game's number gives neighbouring games different languages and displays at
  // the same level. The round is also the seed, so a failure can be repeated. Game 7 begins with
  // round 8, which is even and so colour-blind.
  std::size_t round = Number();
  for (const int level : Levels(4)) {
    ++round;
    const bool colorblind = round % 2 == 0;
    const std::string language(Localisation::Languages()[round % Localisation::Languages().size()].code);
    SCOPED_TRACE(fmt::format("--game {} --level {} --seed {} --language {}{}", Number(), level, round, language,
                             colorblind ? " --colorblind" : ""));
    GameRun run({GetParam(), level, round, colorblind, language});
    run.Seat(GameRun::Player::Sharp);
    run.PlayToEnd();
    EXPECT_THAT(run.log.Errors(), testing::IsEmpty());
    EXPECT_TRUE(run.ended);
    EXPECT_EQ(run.Correct(), 10);
  }
}

TEST_P(EveryGameTest, TheRandomPlayerReachesTheEnd) {
  for (const int level : Levels(16)) {
    SCOPED_TRACE(fmt::format("--game {} --level {} --player random", Number(), level));
    GameRun run({GetParam(), level});
    run.Seat(GameRun::Player::Random);
    run.PlayToEnd();
    EXPECT_THAT(run.log.Errors(), testing::IsEmpty());
    EXPECT_TRUE(run.ended);
    // Answers may be wrong here, so the marks are counted, not judged: ten questions must each
    // leave exactly one.
    EXPECT_EQ(run.screen.marks.size(), 10u);
  }
}

// A flash at a tapped piece grows while it fades, but never past the edge of the board.
TEST_P(EveryGameTest, TapEffectsStayInsideThePlayArea) {
  // Its balloons rise out of the play area, into the taller board that its display gives it; their pops do not grow.
  if (GetParam() == TezGameType::Game014) GTEST_SKIP();
  GameRun run({GetParam(), 20, 5, true});
  const Bounds area = TezGameDataConst::Get(GetParam()).gridSystem.gameBounds;
  int effects = 0;
  run.Seat(GameRun::Player::Sharp);
  run.PlayToEnd([&] {
    for (const DrawItem& item : CollectDrawList()) {
      if (item.layer != SortingLayer::JuiceBG || !item.content.starts_with("Sprite_Shape_")) continue;
      ++effects;
      // The longer side sets the reach both ways: an item of 1.2 by 0.8 is checked as a square of
      // 1.2 around its centre.
      const float radius = std::max(item.size.x, item.size.y) / 2;
      const Bounds reach = Bounds::Around(item.position, {2 * radius, 2 * radius});
      constexpr float kSlack = 0.01f;
      // A failed ASSERT leaves only this lambda, not the test, so the run still plays on to its
      // end.
      ASSERT_TRUE(reach.min.x >= area.min.x - kSlack && reach.max.x <= area.max.x + kSlack &&
                  reach.min.y >= area.min.y - kSlack && reach.max.y <= area.max.y + kSlack)
          << item.content << " reaches from (" << reach.min.x << ", " << reach.min.y << ") to (" << reach.max.x << ", "
          << reach.max.y << ")";
    }
  });
  EXPECT_TRUE(run.ended);
  // The count is reported but not checked, so a game that draws no such shapes passes.
  RecordProperty("effects", effects);
}

TEST_P(EveryGameTest, HasADescriptionAndAnIllustratedTutorial) {
  const Sandbox sandbox;
  // The text itself is dropped. The call is made for the errors it may log, which the last line of
  // the test looks for, so the sandbox has to exist first.
  Localisation::Text(fmt::format("games/game{:03}/description", Number()));
  const std::vector<TutorialPage> pages = LoadTutorial(GetParam());
  EXPECT_THAT(pages.size(), testing::AnyOf(2u, 3u));
  for (const TutorialPage& page : pages) {
    EXPECT_FALSE(page.picture.empty());
    for (const DrawItem& item : page.picture) EXPECT_TRUE(page.bounds.Contains(item.position)) << item.content;
  }
  EXPECT_THAT(sandbox.log.Errors(), testing::IsEmpty());
}

// A button is a filled box, its edge and its caption.
void ExpectNoHandOnACaption(const std::vector<TutorialPage>& pages, std::string_view language) {
  for (const TutorialPage& page : pages) {
    // A caption needs two items before it, hence the start at 2, which also keeps i - 1 in range.
    // Only the edge is verified; the filled box before it is taken for granted.
    for (std::size_t i = 2; i < page.picture.size(); ++i) {
      const DrawItem& caption = page.picture[i];
      const DrawItem& edge = page.picture[i - 1];
      if (caption.kind != DrawItem::Kind::Label || edge.kind != DrawItem::Kind::Box || edge.stroke == 0) continue;
      // About as wide as the type's letters are on average, or shrunk to fit.
      const auto letters =
          static_cast<float>(std::ranges::count_if(caption.content, [](char byte) { return (byte & 0xC0) != 0x80; }));
      // Four letters at a height of 0.5 come to 0.6 * 0.5 * 4 = 1.2 wide, unless the label's own
      // width is less. Capitals fill 0.72 of the height, here 0.36.
      const Vec2 half{std::min(caption.size.x, 0.6f * caption.size.y * letters) / 2, caption.size.y * 0.36f};
      const Bounds capitals{caption.position - half, caption.position + half};
      for (const DrawItem& hand : page.picture) {
        if (hand.content != "tap_hand") continue;
        // Where the drawing lies in its square.
        const Bounds drawn{hand.position + Vec2{-0.4f, -0.47f}, hand.position + Vec2{0.37f, 0.44f}};
        // The comparisons are strict, so a hand that just touches the caption's edge does not
        // count as hiding it.
        const bool overlaps = drawn.min.x < capitals.max.x && capitals.min.x < drawn.max.x &&
                              drawn.min.y < capitals.max.y && capitals.min.y < drawn.max.y;
        EXPECT_FALSE(overlaps) << language << ", " << caption.content << ": " << page.sentence;
      }
    }
  }
}

TEST_P(EveryGameTest, NoTutorialHandHidesAButtonsCaption) {
  const Sandbox sandbox;
  for (const Language& language : Localisation::Languages()) {
    // The language has to be set before the pages are loaded, because the width of a caption
    // depends on its translated text.
    Localisation::SetLanguage(language.code);
    ExpectNoHandOnACaption(LoadTutorial(GetParam()), language.code);
  }
}

INSTANTIATE_TEST_SUITE_P(Live, EveryGameTest, testing::ValuesIn(RegisteredGames()),
                         [](const auto& info) { return std::string(EnumName(info.param)); });

}  // namespace
}  // namespace tez
