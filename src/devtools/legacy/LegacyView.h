#pragma once

#include <string>

#include "platform/ui/SceneView.h"
#include "platform/ui/Widgets.h"

namespace tez {

// The texts above a legacy scene, and the camera on it.
class LegacyView {
 public:
  static constexpr Bounds kBounds{{-3, -4.5f}, {3, 4.5f}};

  LegacyView(const Lifetime& owner, std::string title, std::string firstPrompt = {}) : view(owner, "LegacyScene") {
    TextWidget(view, "title").SetText(std::move(title));
    prompt.SetText(std::move(firstPrompt));
    StageWidget(view, "stage").Frame(kBounds);
  }

  SceneView view;
  TextWidget prompt{view, "prompt"};
  // Hidden while it is empty.
  TextWidget score{view, "score"};
};

// A white card like those of the widgets, as a child of `parent`.
SceneObject& AddCard(SceneObject& parent, std::string name, Vec2 position, Vec2 size);

}  // namespace tez
