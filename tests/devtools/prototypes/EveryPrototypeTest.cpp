/*
 * Plays each of the eleven prototypes from start to end with an automatic player. The sharp player
 * must win all ten questions, which shows that they can be solved from what is on the screen, and
 * the level stored afterwards is checked. The random player only has to reach the end without
 * errors and leave no marks behind.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "PrototypeRun.h"
#include "catalogue/TezGridSystem.h"
#include "platform/device/Resources.h"

namespace tez {
namespace {

using enum TezGameType;

struct EveryPrototypeTest : testing::TestWithParam<TezGameType> {};

// Of a text only its anchor is known here.
void ExpectDrawnInsidePlayArea(const DrawList& items) {
  const Bounds area = kTezRectangleGridSystem.gameBounds;
  for (const DrawItem& item : items) {
    // Slightly less than half the size, so an item that just touches the border counts as inside
    // despite rounding: a width of 2 reaches 0.998.
    const Vec2 reach = item.kind == DrawItem::Kind::Label ? Vec2{} : item.size * 0.499f;
    EXPECT_TRUE(area.Contains(item.position - reach) && area.Contains(item.position + reach)) << item.content;
    if (item.kind == DrawItem::Kind::Sprite) {
      EXPECT_TRUE(Resources::Exists("sprites/" + item.content + ".svg")) << item.content;
    }
  }
}

// Ten wins climb three levels, so these games pass through every row and beyond the last.
TEST_P(EveryPrototypeTest, TheSharpPlayerWinsEveryQuestion) {
  for (const int level : {1, 4, 7, 12}) {
    SCOPED_TRACE(fmt::format("level {}", level));
    // The level doubles as the seed, so the games differ between levels but repeat from run to
    // run.
    PrototypeRun run({GetParam(), level, static_cast<std::uint64_t>(level)});
    run.Seat(GameRun::Player::Sharp);
    int frame = 0;
    run.PlayToEnd([&] {
      // Looks at one frame in 45 and stops after the first failure, which keeps a misplaced item
      // from filling the output.
      if (++frame % 45 == 0 && !HasFailure()) ExpectDrawnInsidePlayArea(run.screen.Everything());
    });
    EXPECT_THAT(run.log.Errors(), testing::IsEmpty());
    EXPECT_TRUE(run.ended);
    EXPECT_EQ(run.Questions(), 10);
    EXPECT_EQ(run.WrongTaps(), 0);

    const int top = GetParam() == Prototype001 ? 8 : GetParam() == Prototype004 ? 9 : 10;
    const int climb = GetParam() == Prototype008 ? 1 : 3;
    // From level 7 with a top of 8, the climb to 10 is cut to 8. A start at 12 lies above the top
    // and is kept by the outer max.
    EXPECT_EQ(run.StoredLevel(), std::max(level, std::min(level + climb, top)));
  }
}

TEST_P(EveryPrototypeTest, TheRandomPlayerReachesTheEnd) {
  for (const int level : {2, 9}) {
    SCOPED_TRACE(fmt::format("level {}", level));
    PrototypeRun run({GetParam(), level});
    run.Seat(GameRun::Player::Random);
    run.PlayToEnd();
    EXPECT_THAT(run.log.Errors(), testing::IsEmpty());
    EXPECT_TRUE(run.ended);
    EXPECT_EQ(run.Questions(), 10);
    EXPECT_THAT(run.screen.marks, testing::IsEmpty());
  }
}

INSTANTIATE_TEST_SUITE_P(All, EveryPrototypeTest,
                         testing::Values(Prototype001, Prototype002, Prototype003, Prototype004, Prototype005,
                                         Prototype006, Prototype007, Prototype008, Prototype009, Prototype010,
                                         Prototype011),
                         [](const auto& info) { return std::string(EnumName(info.param)); });

}  // namespace
}  // namespace tez
