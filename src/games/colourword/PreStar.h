#pragma once

#include "platform/scene/Drawable.h"

namespace tez {

// Shown over a finished puzzle. A tap on it sends PRE_RESTART_GAME.
class PreStar final : public Component {
 public:
  void Show(bool isPerfect);
  void Hide();

 private:
  void Awake() override;
  void OnTouchStart() override;

  // Sets the star off from the tiles.
  Box* disc = nullptr;
  Sprite* sprite = nullptr;
  SceneObject* perfect = nullptr;
};

}  // namespace tez
