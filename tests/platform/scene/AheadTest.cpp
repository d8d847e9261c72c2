/*
 * Tests a handle to work that runs ahead on another thread, or at first use on the asking thread,
 * and whose result or exception is kept for every later use.
 */
#include "platform/scene/Ahead.h"

#include <gmock/gmock.h>

#include <atomic>
#include <stdexcept>
#include <thread>

namespace tez {
namespace {

TEST(Ahead, WorksOnAThreadOfItsOwnAndAnswersEveryUseWithItsResult) {
  std::thread::id worker;
  const Ahead<std::string> ahead([&] {
    worker = std::this_thread::get_id();
    return std::string("texts");
  });
  EXPECT_TRUE(ahead.Started());
  EXPECT_EQ(ahead.Get(), "texts");
  EXPECT_EQ(&ahead.Get(), &ahead.Get());
  // Reading worker is free of a race only because Get has already waited for the thread that wrote
  // it.
  EXPECT_NE(worker, std::this_thread::get_id());
}

TEST(Ahead, ThrowsWhatTheWorkThrewAtEveryUseButNotWhileWaiting) {
  const Ahead<> ahead([] { throw std::runtime_error("the disk is gone"); });
  EXPECT_NO_THROW(ahead.Wait());
  for (int use = 0; use < 2; ++use) EXPECT_THROW(ahead.Get(), std::runtime_error);
}

TEST(Ahead, AtFirstUseWorksOnceOnTheThreadThatAsks) {
  int runs = 0;
  std::thread::id worker;
  const auto later = Ahead<int>::AtFirstUse([&] {
    worker = std::this_thread::get_id();
    return ++runs;
  });
  EXPECT_EQ(runs, 0);
  EXPECT_EQ(later.Get(), 1);
  EXPECT_EQ(later.Get(), 1);
  EXPECT_EQ(worker, std::this_thread::get_id());
}

TEST(Ahead, WithoutWorkIsNotStartedAndNeverWaits) {
  const Ahead<> none;
  EXPECT_FALSE(none.Started());
  none.Wait();
}

TEST(Ahead, WaitsForTheWorkWhenTheLastCopyGoes) {
  std::atomic<bool> done = false;
  std::promise<void> release;
  {
    // A shared future can be copied, which keeps the closure copyable too.
    const Ahead<> ahead([&, go = release.get_future().share()] {
      go.wait();
      done = true;
    });
    const Ahead<> copy = ahead;
    // Both handles are still alive here and the work may not have finished, so it is leaving the
    // block that has to wait for it.
    release.set_value();
  }
  EXPECT_TRUE(done);
}

}  // namespace
}  // namespace tez
