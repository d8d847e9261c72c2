#include "platform/scene/SceneObject.h"
#include "platform/scene/Templates.h"
#include "platform/ui/SceneView.h"

namespace tez {
namespace {

// The first scene: a splash.
class TezStartupController final : public Component {
  SceneView view{*this, "TezStartup"};
};

const Template kScene(
    "TezStartup", [](SceneObject& scene) { scene.Add<TezStartupController>(); }, Template::Kind::Scene);

}  // namespace
}  // namespace tez
