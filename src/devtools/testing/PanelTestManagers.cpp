// Two ways to leave a panel, side by side for comparison.

#include "devtools/testing/ToolScene.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Templates.h"

namespace tez {
namespace {

class PanelTestManager : public ToolScene {
 public:
  PanelTestManager() : ToolScene("PanelTest") {}

 protected:
  void Awake() override {
    Engine::Current().targetFrameRate = 60;
    view.On("open", [this] { Open(); });
    view.On("close", [this] { Close(); });
  }

  virtual void Open() = 0;
  virtual void Close() = 0;

  static void SetHidden(const Widget& panel, bool isHidden) {
    Play(panel.Animate("hidden", isHidden ? 1 : 0, 0.35f).Eased(Ease::OutCubic));
  }

  Widget mainPanel{view, "mainPanel"};
  Widget rightPanel{view, "rightPanel"};
};

// The right panel slides in as the main one slides out.
class PanelTestManager1 final : public PanelTestManager {
  void Open() override {
    SetHidden(mainPanel, true);
    SetHidden(rightPanel, false);
  }

  void Close() override {
    SetHidden(mainPanel, false);
    SetHidden(rightPanel, true);
  }
};

// The main panel slides away and uncovers the right one.
class PanelTestManager2 final : public PanelTestManager {
  void Awake() override {
    PanelTestManager::Awake();
    rightPanel.Set("hidden", 0);
  }

  void Open() override { SetHidden(mainPanel, true); }
  void Close() override { SetHidden(mainPanel, false); }
};

const Template kScene1(
    "PanelTest1", [](SceneObject& scene) { scene.Add<PanelTestManager1>(); }, Template::Kind::Scene);
const Template kScene2(
    "PanelTest2", [](SceneObject& scene) { scene.Add<PanelTestManager2>(); }, Template::Kind::Scene);

}  // namespace
}  // namespace tez
