#pragma once

#include <string_view>

#include "platform/scene/Component.h"
#include "platform/ui/SceneView.h"

namespace tez {

// A screen that is shown and hidden as a whole: one QML file in a slot of its scene. It starts hidden.
class TezPanel : public Component {
 public:
  TezPanel(const Widget& slot, std::string_view file);

  // Also true while the layer that holds the panel is hidden.
  bool IsVisible() const { return isVisible; }
  void InstantShow();
  // With the pop effects of its elements.
  void Show();
  void Hide();

 protected:
  // Runs whenever the panel has been shown.
  virtual void OnShow() {}
  void OnApplicationPause(bool inBackground) override;

  SceneView view;

 private:
  bool isVisible = false;
};

}  // namespace tez
