#pragma once

#include <functional>

#include "games/colourword/TezPreGameController.h"
#include "shell/panels/TezPanel.h"

namespace tez {

// The colour-word game under its buttons. The board slides in from above with a new puzzle, and out again.
class ColourWordPanel final : public TezPanel {
 public:
  // The board is part of the world, so whatever else is on screen must hide for as long as `covering` says true.
  ColourWordPanel(const Widget& slot, std::function<void(bool)> covering)
      : TezPanel(slot, "ColourWordPanel"), covering(std::move(covering)) {}

  // The panel hides once the board is out.
  void Action_ClosePrerelease();

 private:
  void Awake() override;
  void OnShow() override;
  void HidePrereleaseRoot();
  Tween Slide(Vec2 to);

  const std::function<void(bool)> covering;
  SceneObject* prereleaseRoot = nullptr;
  Tween slide;
};

}  // namespace tez
