/*
 * Tests the services that a scene's objects share: events, scene loading, posted work, alarms,
 * pooling, touch, physics and random draws. Each test builds its few objects in a fresh sandbox
 * and moves time on with Step or RunFor. Much of it concerns order within a frame, such as what
 * still lives after a request to load or destroy.
 */
#include <gmock/gmock.h>

#include <set>

#include "platform/scene/Physics.h"
#include "platform/scene/Pool.h"
#include "platform/scene/Random.h"
#include "platform/scene/Templates.h"
#include "platform/scene/Touch.h"
#include "support/Sandbox.h"

namespace tez {
namespace {

using testing::ElementsAre;

struct WorldTest : testing::Test, Sandbox {};

TEST_F(WorldTest, AListenerHearsOnlyWhileEnabledAndMayDieDuringTheEvent) {
  std::vector<int> heard;
  auto& first = Spawn<Component>();
  auto& second = Spawn<Component>();
  first.Listen<int>(7, [&](int value) {
    // The first listener is called before the second, so at 3 the second is destroyed before its
    // turn. It also misses 1 while inactive and the event without a value, which leaves only 2.
    if (value == 3) second.Object().Destroy();
  });
  second.Listen<int>(7, [&](int value) { heard.push_back(value); });

  second.Object().SetActive(false);
  SendEvent(7, 1);
  second.Object().SetActive(true);
  SendEvent(7, 2);
  SendEvent(7);
  SendEvent(7, 3);
  Step();
  SendEvent(7, 4);
  EXPECT_THAT(heard, ElementsAre(2));
}

TEST_F(WorldTest, ASceneLoadsAtTheEndOfTheFrameAndSparesPersistentObjects) {
  // Constructing the template is what makes its name loadable, so it has to stay alive until the
  // scene has loaded.
  const Template next("Next", [](SceneObject&) {});
  const Weak<Component> inScene = Spawn<Component>();
  const Weak<SceneObject> persistent = engine->Root().AddChild("Manager");
  bool aliveAfterRequest = false;
  engine->Post([&] { engine->LoadScene("Next"); });
  // Runs after the load was requested but in the same frame, when the old scene must still be
  // there.
  engine->Post([&] { aliveAfterRequest = bool(inScene); });
  Step();
  EXPECT_TRUE(aliveAfterRequest);
  EXPECT_FALSE(inScene);
  EXPECT_TRUE(persistent);
  EXPECT_EQ(engine->ActiveSceneName(), "Next");
}

TEST_F(WorldTest, WorkForAfterTheStartWaitsUntilTheNewSceneHasStarted) {
  struct Starter final : Component {
    explicit Starter(int& starts) : starts(starts) {}
    void Start() override { ++starts; }
    int& starts;
  };
  int starts = 0;
  const Template next("Next", [&](SceneObject& scene) { scene.Add<Starter>(starts); });
  std::vector<int> seen;
  engine->LoadScene("Next");
  engine->PostAfterStart([&] { seen.push_back(starts); });
  engine->Post([&] { seen.push_back(-1); });
  Step(4);
  // The plain post runs first although it was queued last; the other waits until Start has raised
  // the count to 1.
  EXPECT_THAT(seen, ElementsAre(-1, 1));
}

TEST_F(WorldTest, AnAlarmFollowsTheCalendarAndRingsOnce) {
  int rings = 0;
  const auto kept = engine->SetAlarm(kStart + std::chrono::hours(5), [&] { ++rings; });
  // Dropping the handle cancels the alarm. This one is already due, so if it still rang it would
  // add 100.
  engine->SetAlarm(kStart, [&] { rings += 100; }).reset();
  Step();
  EXPECT_EQ(rings, 0);
  engine->clock.SetUtc(kStart + std::chrono::hours(6));
  Step(2);
  EXPECT_EQ(rings, 1);
}

TEST_F(WorldTest, APoolIgnoresASecondReturn) {
  const Template thing("Thing", [](SceneObject& object) { object.Add<Sprite>("Dot"); });
  auto& pool = Spawn<Pool>();
  auto& used = pool.Spawn<Sprite>("Thing");
  used.tint = kBlack;
  pool.Despawn(used.Object(), 0.1);
  // The object goes back at 0.1 s and is handed out again at 0.2 s. If this second return still
  // counted at 0.5 s, it would take the object from its new user.
  pool.Despawn(used.Object(), 0.5);
  RunFor(0.2);
  const auto& fresh = pool.Spawn<Sprite>("Thing");
  RunFor(1);
  EXPECT_THAT(pool.Spawned(), ElementsAre(&fresh.Object()));
  EXPECT_EQ(fresh.tint, kWhite);
}

TEST_F(WorldTest, ATouchPicksTheHighestLayerThenTheNearestCentre) {
  auto& backdrop = Spawn<Collider>();
  backdrop.boxSize = {10, 10};
  backdrop.layer = SortingLayer::Background;
  auto& left = Spawn<Collider>();
  auto& right = Spawn<Collider>();
  right.Object().position = {0.8f, 0};

  // The centres are at 0 and 0.8, so at 0.35 the left is nearer (0.35 against 0.45) and at 0.45
  // the right is. The backdrop covers both points but lies on a lower layer.
  EXPECT_EQ(Touch::Pick({0.35f, 0}), &left.Object());
  EXPECT_EQ(Touch::Pick({0.45f, 0}), &right.Object());
  left.touchable = false;
  EXPECT_EQ(Touch::Pick({0, 0}), &backdrop.Object());
  EXPECT_EQ(Touch::Pick({6, 0}), nullptr);
}

TEST_F(WorldTest, BodiesBounceWithoutLossAtAnySpeed) {
  const Bounds area{{-2, -2}, {2, 2}};
  Spawn<Walls>(area);
  for (const float speed : {0.2f, 3.f, 20.f}) {
    auto& runner = Spawn<RigidBody>(0.5f);
    runner.Launch({speed, 0}, Freeze::PositionY);
    ASSERT_TRUE(RunUntil([&] { return runner.velocity.x < 0; }));
    // At speed 20 the body covers 200 units in this time, in an area 4 wide, so even a small loss
    // at each bounce would add up.
    RunFor(10);
    EXPECT_NEAR(runner.velocity.Length(), speed, speed * 1e-3);
    EXPECT_TRUE(area.Contains(runner.Object().position));
    // Otherwise the next runner would share the area with this one and could collide with it.
    runner.Object().Destroy();
  }

  auto& left = Spawn<RigidBody>(0.5f);
  auto& right = Spawn<RigidBody>(0.5f);
  left.Object().position = {-1, 0};
  right.Object().position = {1, 0};
  left.Launch({1, 0});
  right.Launch({-1, 0});
  // They start 2 apart and close in at 2 units a second, so having some width they touch within
  // the second. Equal bodies meeting head-on swap velocities.
  RunFor(1);
  EXPECT_NEAR(left.velocity.x, -1, 1e-3);
  EXPECT_NEAR(right.velocity.x, 1, 1e-3);
}

TEST_F(WorldTest, IntegerDrawsAreDefinedForEveryRange) {
  const auto drawn = [](int from, int to) {
    std::set<int> values;
    for (int i = 0; i < 200; ++i) values.insert(Random::Range(from, to));
    return values;
  };
  EXPECT_THAT(drawn(-1, 2), ElementsAre(-1, 0, 1));
  EXPECT_THAT(drawn(4, 4), ElementsAre(4));
  // The second bound is left out in either direction: -1 to 2 gives -1, 0 and 1, while 5 to 2
  // counts down and gives 5, 4 and 3. Equal bounds give that one value.
  EXPECT_THAT(drawn(5, 2), ElementsAre(3, 4, 5));
}

}  // namespace
}  // namespace tez
