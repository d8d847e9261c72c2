/*
 * Checks that a singleton is made on first use, is not made again once destroyed, and gives way to
 * an instance already in the scene.
 */
#include "core/Singleton.h"

#include <gmock/gmock.h>

#include "support/Sandbox.h"

namespace tez {
namespace {

struct Lighthouse : Singleton<Lighthouse> {
  // Instance() must already know the object while Awake runs, or this call would come back empty
  // or make a second one.
  void Awake() override { seenInAwake = Instance(); }
  Lighthouse* seenInAwake = nullptr;
};
struct Harbour : Singleton<Harbour> {};

struct SingletonTest : testing::Test, Sandbox {};

TEST_F(SingletonTest, IsMadeOnceAndNeverAgainAfterItsDestruction) {
  Lighthouse* manager = Lighthouse::Instance();
  EXPECT_EQ(manager->Object().name, "(singleton) Lighthouse");
  EXPECT_EQ(manager->seenInAwake, manager);
  EXPECT_EQ(Lighthouse::Instance(), manager);

  manager->Object().Destroy();
  EXPECT_EQ(Lighthouse::Instance(), nullptr);
  // The end of one singleton does not block another type.
  EXPECT_NE(Harbour::Instance(), nullptr);
}

TEST_F(SingletonTest, TakesTheFirstOfSeveralInTheSceneAndComplainsInDebugBuilds) {
  auto& first = Spawn<Harbour>();
  Spawn<Harbour>();
  EXPECT_EQ(Harbour::Instance(), &first);
  EXPECT_EQ(log.Contains("12:00:00.000: [Singleton] Something went really wrong"), kIsDebugBuild);
}

}  // namespace
}  // namespace tez
