/*
 * Checks the components that fit the game to its device: rotation, camera size, spinner, press
 * handling and keyboard. Device and Touch are shared instances, so a test sets the device before
 * it spawns the component that reads it.
 */
#include <gmock/gmock.h>

#include <QCoreApplication>
#include <QKeyEvent>

#include "platform/desktop/DesktopKeyboard.h"
#include "shell/device/CameraAspectRatio.h"
#include "shell/device/ForceOrientation.h"
#include "shell/device/HideAndroid.h"
#include "shell/device/KeyboardController.h"
#include "shell/device/Spinner.h"
#include "shell/device/UICompatibility.h"
#include "support/UiTest.h"

namespace tez {
namespace {

struct DeviceTest : testing::Test, Sandbox {};

TEST_F(DeviceTest, OnlyTabletsTurnToLandscape) {
  using enum Device::Orientation;
  using enum Device::Rotation;
  // The diagonal of 1080 by 2340 is about 2577 pixels, which is 6.5 inches at 396 dpi but 7.2 at
  // 360, so the density alone decides between the first two. Landscape at By180 and portrait at
  // By270 both mean that the device's natural position is landscape.
  const std::pair<Device, bool> cases[] = {
      {{.screenSize = {1080, 2340}, .dpi = 396}, false},
      {{.screenSize = {1080, 2340}, .dpi = 360}, true},
      {{.dpi = 0}, true},
      {{.model = "Maker SM-T510"}, true},
      {{.screenSize = {768, 1024}}, true},
      {{.orientation = Landscape, .rotation = By90}, false},
      {{.orientation = Landscape, .rotation = By180}, true},
      {{.orientation = Portrait, .rotation = By270}, true},
  };
  for (const auto& each : cases) {
    const auto& [device, isTablet] = each;
    // Replaces the whole device, so the autoRotation left by the case before cannot pass for this
    // one's result.
    Device::Instance() = device;
    Spawn<ForceOrientation>();
    Step();
    EXPECT_EQ(Device::Instance().autoRotation, (Device::AutoRotation{true, true, isTablet, isTablet})) << &each - cases;
  }
}

TEST_F(DeviceTest, TheCameraWidensOnNarrowScreensOnly) {
  Device::Instance().screenSize = {1080, 2340};
  Spawn<CameraAspectRatio>();
  // 7.22 is 5 * (2 / 3) / (1080 / 2340). At 768 by 1024 the ratio is 0.75, above 2 / 3, and the
  // size returns to 5.
  EXPECT_NEAR(engine->cameraSize, 7.22, 0.01);
  Device::Instance().screenSize = {768, 1024};
  Spawn<CameraAspectRatio>();
  EXPECT_EQ(engine->cameraSize, 5);
}

TEST_F(DeviceTest, ASpinnerTurnsClockwiseUnlessItIsHidden) {
  const SceneObject& shown = Spawn<Spinner>().Object();
  SceneObject& hidden = Spawn<HideAndroid>().Object();
  hidden.Add<Spinner>();
  RunFor(0.5);
  EXPECT_NEAR(shown.rotation, -200, 0.01);
  EXPECT_EQ(hidden.rotation, 0);
}

using CompatibilityTest = UiTest;

TEST_F(CompatibilityTest, SwitchedOffItLetsPressesThroughAPanel) {
  Open("TezOnboarding");
  int presses = 0;
  Touch::Instance().rawPressed.Connect(Spawn<Component>(), [&](const TouchStart&) { ++presses; });
  for (const bool isCompatible : {false, true}) {
    UICompatibility::SetCompatibility(isCompatible);
    Click("version");
    // The count is not reset between passes: the first press gets through and makes it 1, and the
    // second is held back and leaves it there. The order of the two modes therefore matters.
    EXPECT_EQ(presses, 1);
  }
}

using KeyboardTest = UiTest;

TEST_F(KeyboardTest, TypingReachesTheLabelAndNeverTheLog) {
  const DesktopKeyboard keyboard;
  const auto press = [&](Qt::Key key, const QString& text) {
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(QCoreApplication::instance(), &event);
    Step();
  };
  Label& label = Spawn<Label>();
  auto& controller = Spawn<KeyboardController>(label);
  Step();
  EXPECT_EQ(label.text, "<empty>");

  controller.OpenKeyboard();
  press(Qt::Key_S, "secreté");
  // Backspace has to remove the whole é, which takes two bytes in UTF-8. Return then closes the
  // keyboard, so the x that follows is ignored.
  press(Qt::Key_Backspace, "\b");
  press(Qt::Key_Return, "\r");
  press(Qt::Key_X, "x");
  EXPECT_EQ(label.text, "secret");
  EXPECT_FALSE(log.Contains("secret"));
  EXPECT_FALSE(engine->IsBusy());

  // Opening it again continues from the label's text and does not start afresh.
  controller.OpenKeyboard();
  press(Qt::Key_S, "s");
  EXPECT_EQ(label.text, "secrets");
}

}  // namespace
}  // namespace tez
