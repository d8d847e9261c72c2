#pragma once

#include <filesystem>

#include "catalogue/TezGameType.h"
#include "support/OffscreenWindow.h"

namespace tez {

// The scene "TezRoot" in an offscreen window, for pictures of a game as a player sees it. It needs an engine on the
// stepped clock, and must go before that engine does.
class RealScreen {
 public:
  RealScreen();

  // Loads the game at its stored level and shows its start panel. The panel's effects take random draws, so seed the
  // generator after this to get the same game as without a screen.
  void LoadGame(TezGameType gameType);
  // Saves the start panel and each tutorial page of the loaded game, as <stem>-start.png, <stem>-tutorial1.png and so
  // on.
  void SaveIntroduction(const std::filesystem::path& stem);
  // Runs frames through the countdown, and returns in the one that starts the game. Throws if it does not start.
  void StartGame();

  void SavePng(const std::filesystem::path& file) { window.SavePng(file); }

 private:
  OffscreenWindow window;
};

}  // namespace tez
