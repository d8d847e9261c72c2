#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "catalogue/TezGameType.h"
#include "platform/desktop/Desktop.h"
#include "platform/sound/Speaker.h"
#include "support/OffscreenWindow.h"
#include "support/Sandbox.h"

namespace tez {

// Everything that the game's program holds, from its start-up to the menu, but on the stepped clock. Whatever does not
// go as it would for a player throws.
class Session {
 public:
  explicit Session(const std::filesystem::path& dataDir);

  // Runs and draws one frame, and returns the milliseconds that this took.
  double Frame();
  // Clicks once it shows, and runs frames until the effects are over.
  void Click(std::string_view name);
  // From a game's start panel to its results, by its sharp player. Returns the time of each frame after the countdown.
  std::vector<double> PlayLoadedGame();
  // The same from the menu and back to it, at the measured level.
  std::vector<double> Play(TezGameType game);

  OffscreenWindow& Ui() { return *ui; }

  // Above 1, the other frames are not drawn.
  int drawsEvery = 1;

 private:
  void RunUntil(const std::function<bool()>& condition, std::string_view what);
  // A screen's files are read on the loader's thread, so it may take a few frames more to show than it did before.
  void ClickWhenShown(std::string_view name);
  void RunEffects();

  Sandbox sandbox;
  std::optional<OffscreenWindow> ui;
  std::optional<Desktop> desktop;
  std::optional<Speaker> speaker;
  int frames = 0;
};

}  // namespace tez
