/*
 * Tests tweens and sequences by running the engine for set times and reading the sprite's
 * position, colour and scale, with a shared counter for completions.
 */
#include "platform/scene/Tween.h"

#include <gmock/gmock.h>

#include "support/Sandbox.h"

namespace tez {
namespace {

struct TweenTest : testing::Test, Sandbox {
  Sprite& sprite = Spawn<Sprite>();
  SceneObject& object = sprite.Object();
  int completions = 0;
  std::function<void()> count = [this] { ++completions; };
};

TEST_F(TweenTest, ASequencePlaysItsStepsInTurnFromWhereTheLastOneEnded) {
  // After the delay, x goes from 0 to 2 between 0.5 and 1.5 s while the fade ends at 1 s. The
  // interval lasts until 2.5 s and the way back until 3.5 s, so x is 1 both at 1 s and at 3 s.
  Sequence(object)
      .SetDelay(0.5f)
      .Append(MoveXTo(object, 2, 1).Eased(Ease::Linear))
      .Join(FadeTo(sprite, 0, 0.5f))
      .AppendInterval(1)
      .Append(MoveXTo(object, 0, 1).Eased(Ease::Linear))
      .OnComplete(count);
  RunFor(1);
  EXPECT_NEAR(object.position.x, 1, 1e-4);
  EXPECT_EQ(sprite.color.a, 0);
  RunFor(2);
  EXPECT_NEAR(object.position.x, 1, 1e-4);
  EXPECT_EQ(completions, 0);
  RunFor(0.5);
  EXPECT_EQ(object.position.x, 0);
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, OnOnePropertyTheLaterTweenWinsEvenIfItIsShorter) {
  Play(FadeTo(sprite, 0, 1));
  Play(FadeTo(sprite, 0.75f, 0.1f));
  Play(MoveTo(object, {4, 4}, 1));
  Play(MoveXTo(object, -1, 0.1f));
  RunFor(2);
  EXPECT_EQ(sprite.color.a, 0.75f);
  // The later tween takes over x alone, so y still reaches 4.
  EXPECT_EQ(object.position, (Vec2{-1, 4}));
}

TEST_F(TweenTest, AKilledTweenDoesNotCompleteInTheSameFrame) {
  SceneObject& other = engine->Scene().AddChild("Other");
  // Both tweens are due in the same frame, and this one, started first, kills the other before its
  // last step.
  Play(ScaleTo(other, 2, 1)).OnComplete([&] { KillTweens(object); });
  Play(ScaleTo(object, 2, 1)).OnComplete(count);
  RunFor(2);
  EXPECT_EQ(completions, 0);
  EXPECT_LT(object.scale.x, 2);
}

TEST_F(TweenTest, ATweenMayOutliveItsTarget) {
  Play(FadeTo(sprite, 0, 1)).OnComplete(count);
  Sequence(engine->Scene()).Append(MoveXTo(object, 1, 1)).Append(FadeTo(sprite, 1, 1)).AppendCallback(count);
  RunFor(0.5);
  object.Destroy();
  RunFor(2);
  EXPECT_EQ(completions, 1);
}

}  // namespace
}  // namespace tez
