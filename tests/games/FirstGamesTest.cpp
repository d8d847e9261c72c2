// What the sharp players cannot show: wrong answers, time-outs and special scores.

#include <gmock/gmock.h>

#include "catalogue/TezEvent.h"
#include "framework/GameManager.h"
#include "support/autoplay/GameRun.h"
#include "support/autoplay/SharpPlayer.h"

namespace tez {
namespace {

using testing::ElementsAre;

TEST(Game001Test, TheReceiptIsOnlyText) {
  GameRun run({TezGameType::Game001, 13});
  run.AwaitInput();
  EXPECT_EQ(run.screen.Pieces().size(), 12u);
  for (const SeenPiece& cell : run.screen.Pieces()) EXPECT_EQ(cell.sprite, "");
}

TEST(Game002Test, AHouseTappedTwiceCountsOnceAndOneOutOfOrderIsWrong) {
  GameRun run({TezGameType::Game002, 1});
  // The courier's face is looked up before input opens, and its place is remembered as the first
  // house to tap.
  run.RunFor(0.5);
  const Vec2 start = TheOne(run.screen.Pieces(), HasFace).position;
  run.AwaitInput();
  run.screen.Tap(start);
  run.AwaitInput();
  run.screen.Tap(start);
  // The score is that of a single tap: the repeat neither adds points nor marks the question.
  EXPECT_EQ(run.screen.score, 30);
  EXPECT_THAT(run.screen.marks, ElementsAre());

  GameManager::Instance()->Load(TezGameType::Game002, false)->Initiate();
  // The flag is still set from the game before. Left so, AwaitInput could return before the
  // reloaded game has opened its own input.
  run.screen.isInputOpen = false;
  run.RunFor(0.5);
  const SeenPiece courier = TheOne(run.screen.Pieces(), HasFace);
  run.AwaitInput();
  run.screen.Tap(Where(run.screen.Pieces(), [&](const SeenPiece& p) { return !IsAt(p, courier.position); }).at(0));
  EXPECT_THAT(run.screen.marks, ElementsAre(false));
}

TEST(Game007Test, AQuestionLeftAloneIsMissedEvenIfPausedJustAsInputOpens) {
  GameRun run({TezGameType::Game007, 1});
  // The pause falls in the very event that enables the buttons. The callback below resumes on
  // every 30th call, without which the time-out could not come.
  run.screen.Listen(TezEvent::GAME_ENABLE_BUTTONS, [] { GameManager::Instance()->Pause(); });
  run.PlayToEnd([&, frames = 0]() mutable {
    if (++frames % 30 == 0) GameManager::Instance()->Resume();
  });
  EXPECT_TRUE(run.ended);
  EXPECT_EQ(run.screen.marks, std::vector<bool>(10, false));
}

TEST(Game014Test, AnEarlyTapIsWrongAndSoIsAPop) {
  GameRun run({TezGameType::Game014, 50});
  run.AwaitInput();
  run.screen.Tap(run.screen.Pieces().at(0));
  EXPECT_THAT(run.screen.marks, ElementsAre(false));

  // At a third of a second to the frame, shapes often pop together.
  while (!run.ended) {
    run.engine->clock.Advance(1);
    run.Step();
  }
  // Exactly ten marks: shapes that pop in the same frame must not mark a question twice.
  EXPECT_EQ(run.screen.marks, std::vector<bool>(10, false));
  // Three misses cost a level, so ten misses cost three: 50 becomes 47.
  EXPECT_EQ(run.StoredLevel(), 47);
}

}  // namespace
}  // namespace tez
