#pragma once

#include <vector>

#include "framework/Tutorial.h"

namespace tez {

// The five pages that explain the colour-word game, in the current language.
std::vector<TutorialPage> PreHelpPages();

}  // namespace tez
