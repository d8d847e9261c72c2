#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "support/OffscreenWindow.h"
#include "support/Sandbox.h"

namespace tez {

// A sandbox with the real window. Any warning from Qt or QML, any missing text and any exception in the log fails the
// test.
class UiTest : public testing::Test, public Sandbox {
 public:
  UiTest();
  ~UiTest() override;

  // Loads the scene and lets it start.
  void Open(std::string scene);
  // Quits and starts again on the same data, with a new window and no scene.
  void Relaunch();
  // Clicks, then runs a frame.
  void Click(std::string_view name, int nth = 0);
  void PressBack();
  // Saves <name>.png into the directory that the environment variable TEZ_SHOTS names, if it is set.
  void Shot(const std::string& name);

  std::optional<OffscreenWindow> ui;
};

}  // namespace tez
