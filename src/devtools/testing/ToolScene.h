#pragma once

#include <string_view>

#include "platform/scene/Component.h"
#include "platform/ui/SceneView.h"

namespace tez {

// The controller of a test scene. The back key and the action "showScenes" lead to the list of scenes.
class ToolScene : public Component {
 public:
  explicit ToolScene(std::string_view file);

 protected:
  static void ShowScenes();

  SceneView view;
};

}  // namespace tez
