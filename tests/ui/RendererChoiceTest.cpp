/*
 * Checks when Qt is told to draw in software. A table of invented machines goes through
 * SoftwareBackendFor, which must answer "software" or nothing; a fixture derived from UiTest then
 * has ThisMachine describe the real, offscreen one.
 */
#include "platform/qt/RendererChoice.h"

#include <gtest/gtest.h>

#include "support/UiTest.h"

namespace tez {
namespace {

TEST(RendererChoiceTest, OnlyAGraphicsCardKeepsOpenGLAndThePlayersChoiceAlwaysStands) {
  const RenderingMachine card{.platform = "xcb", .renderNode = true, .displayRendersDirectly = true};
  // Leaves displayRendersDirectly empty, and a render node alone must be enough here: the question
  // is put only to X11 displays.
  const RenderingMachine wayland{.platform = "wayland", .renderNode = true};
  struct Case {
    const char* machine;
    RenderingMachine facts;
    bool software;
  };
  // Facts a row doesn't name keep their defaults. The last two rows would be software by their
  // other facts, so they show that playerChose outranks the rest.
  const Case cases[] = {
      {"an X11 display with a graphics card", card, false},
      {"a Wayland desktop with a graphics card", wayland, false},
      {"Xvfb on a machine with a card", {.platform = "xcb", .renderNode = true, .displayRendersDirectly = false}, true},
      {"a virtual machine without a render node", {.platform = "xcb", .displayRendersDirectly = true}, true},
      {"Wayland without a render node", {.platform = "wayland"}, true},
      {"no screen at all", {.platform = "offscreen", .renderNode = true}, true},
      {"Mesa told to rasterise",
       {.softwareOpenGL = true, .platform = "xcb", .renderNode = true, .displayRendersDirectly = true},
       true},
      {"the player's choice on Xvfb", {.playerChose = true, .platform = "xcb", .displayRendersDirectly = false}, false},
      {"the player's choice offscreen", {.playerChose = true, .platform = "offscreen"}, false},
  };
  for (const Case& one : cases) {
    // An empty optional stands for no override.
    const std::optional<QString> expected = one.software ? std::optional<QString>("software") : std::nullopt;
    EXPECT_EQ(SoftwareBackendFor(one.facts), expected) << one.machine;
  }
}

struct RendererChoiceOnScreenTest : UiTest {};

TEST_F(RendererChoiceOnScreenTest, OffscreenNoDisplayServerIsAsked) {
  const RenderingMachine machine = ThisMachine();
  EXPECT_EQ(machine.platform, "offscreen");
  EXPECT_FALSE(machine.displayRendersDirectly.has_value()) << "only an X11 display is asked";
}

}  // namespace
}  // namespace tez
