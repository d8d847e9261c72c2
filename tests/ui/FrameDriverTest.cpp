/*
 * Runs the Qt event loop with a FrameDriver in place, to check that idle time stays out of the
 * game clock and that a quit waits for held work after the window is closed.
 */
#include "platform/qt/FrameDriver.h"

#include <QCoreApplication>
#include <thread>

#include "platform/qt/Window.h"
#include "platform/ui/Application.h"
#include "support/UiTest.h"

namespace tez {
namespace {

struct FrameDriverTest : UiTest {
  FrameDriver driver{*engine, Window::Instance()};
};

TEST_F(FrameDriverTest, TimeSpentAsleepDoesNotCountAsGameTime) {
  QCoreApplication::processEvents();
  ASSERT_FALSE(engine->IsBusy());
  engine->clock.Advance(10);
  const std::jthread worker([&] { engine->Post([] { Application::Instance().RequestQuit(); }); });
  EXPECT_EQ(QCoreApplication::exec(), 0);
  EXPECT_EQ(engine->clock.GameTime(), 0);
}

TEST_F(FrameDriverTest, ClosingTheWindowGoesToTheBackgroundAndWaitsForWorkUnderWay) {
  Application::QuitHold hold = Application::Instance().HoldQuit();
  auto& worker = Spawn<Component>();
  int frames = 0;
  engine->frameEnded.Connect(worker, [&] {
    // Letting go of the hold in the third frame is what lets exec() return, so frames have to go
    // on after the close.
    if (++frames == 3) hold.reset();
  });
  Window::Instance().close();
  EXPECT_TRUE(engine->IsInBackground());
  EXPECT_EQ(QCoreApplication::exec(), 0);
  EXPECT_EQ(frames, 3);
}

}  // namespace
}  // namespace tez
