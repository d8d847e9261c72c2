#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/SceneView.h"

namespace tez {

class GameHost;

// The face of the scene "TezRoot". It makes one component for each duty of the scene, and connects them.
class TezRootController final : public Component {
 public:
  GameHost& Host() const { return *host; }

  // Shows the start panel of today's next game.
  void Action_TrainingNext();

 private:
  void Awake() override;
  void OnBackPressed();

  SceneView view{*this, "TezRoot"};
  Widget mainRoot{view, "mainRoot"};
  Widget trainingRoot{view, "trainingRoot"};
  GameHost* host = nullptr;
};

}  // namespace tez
