#pragma once

#include <string>
#include <vector>

#include "catalogue/TezGameType.h"
#include "platform/scene/Drawable.h"

namespace tez {

struct TutorialPage {
  // The part of the world that every picture keeps to.
  static constexpr Bounds bounds{{-3, -2.5f}, {3, 2.5f}};

  std::string sentence;
  DrawList picture;
};

// The pages of assets/tutorials/<type>_Tutorial.json, in the current language and display; none without that file.
// docs/adding-a-game.md gives the format.
std::vector<TutorialPage> LoadTutorial(TezGameType gameType);

// The sentence that presents the game, in the current language. Empty for a game that players are not offered.
std::string DescriptionOf(TezGameType gameType);

}  // namespace tez
