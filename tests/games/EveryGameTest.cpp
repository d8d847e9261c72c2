#include <fmt/core.h>
#include <gmock/gmock.h>

#include "framework/Tutorial.h"
#include "platform/device/Localisation.h"
#include "support/autoplay/GameRun.h"

namespace tez {
namespace {

struct EveryGameTest : testing::TestWithParam<TezGameType> {
  int Number() const { return static_cast<int>(GetParam()); }

  // Each game lands on other levels. The sanitizers are slow, so they get a wider stride.
  std::vector<int> Levels(int stride) const {
    if (kIsDebugBuild) stride *= 4;
    std::vector<int> levels = {1, 50};
    for (int level = 2 + Number() % stride; level < 50; level += stride) levels.push_back(level);
    return levels;
  }
};

TEST_P(EveryGameTest, TheSharpPlayerWinsEveryQuestion) {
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
    EXPECT_EQ(run.screen.marks.size(), 10u);
  }
}

TEST_P(EveryGameTest, HasADescriptionAndAnIllustratedTutorial) {
  const Sandbox sandbox;
  Localisation::Text(fmt::format("games/game{:03}/description", Number()));
  const std::vector<TutorialPage> pages = LoadTutorial(GetParam());
  EXPECT_THAT(pages.size(), testing::AnyOf(2u, 3u));
  for (const TutorialPage& page : pages) {
    EXPECT_FALSE(page.picture.empty());
    for (const DrawItem& item : page.picture) EXPECT_TRUE(page.bounds.Contains(item.position)) << item.content;
  }
  EXPECT_THAT(sandbox.log.Errors(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Live, EveryGameTest, testing::ValuesIn(RegisteredGames()),
                         [](const auto& info) { return std::string(EnumName(info.param)); });

}  // namespace
}  // namespace tez
