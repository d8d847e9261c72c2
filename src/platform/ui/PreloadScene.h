#pragma once

#include <string_view>

namespace tez {

// Starts reading a file of assets/scenes on another thread, so that a SceneView of it is made sooner.
void PreloadScene(std::string_view file);

}  // namespace tez
