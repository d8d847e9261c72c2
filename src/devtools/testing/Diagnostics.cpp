#include "devtools/testing/DocumentDumps.h"
#include "devtools/testing/TezSecretController.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Templates.h"
#include "shell/TezRootBackButtonController.h"
#include "shell/TezRootController.h"

namespace tez {
namespace {

// Who is signed in, and the way on to all the documents.
class UserSecretPanel final : public TezPanel {
 public:
  explicit UserSecretPanel(const Widget& slot) : TezPanel(slot, "UserSecretPanel") {}

 private:
  void Awake() override {
    view.On("close", [this] { Hide(); });
  }
  void OnShow() override { userModel.SetText(DocumentDumps::User()); }

  TextWidget userModel{view, "userModel"};
};

// Adds the two diagnostics panels to the main scene, behind a few quick taps on a hidden spot.
class Diagnostics final : public Component {
  static constexpr int kTapsToOpen = 3;
  static constexpr double kLongestGap = 0.6;

 public:
  explicit Diagnostics(const TezRootController& root)
      : view(*this, "Diagnostics", root.Slot("userSecretSlot")), secretPanel(*this, root.Slot("secretSlot")) {
    view.On("knock", [this] { Knock(); });
    view.On("showDocuments", [this] { secretPanel->Show(); });
    root.BackButton().Watch(BackRank::Secret, secretPanel);
    root.BackButton().Watch(BackRank::UserSecret, userSecretPanel);
  }

 private:
  void Knock() {
    const double now = Engine::Current().clock.RealTime();
    taps = now - std::exchange(lastTapTime, now) > kLongestGap ? 1 : taps + 1;
    if (taps < kTapsToOpen) return;
    taps = 0;
    userSecretPanel->Show();
  }

  SceneView view;
  LazyPanel<TezSecretController> secretPanel;
  LazyPanel<UserSecretPanel> userSecretPanel{*this, {view, "panelSlot"}};
  int taps = 0;
  double lastTapTime = 0;
};

const Template kTemplate("Diagnostics", [](SceneObject& object) {
  object.Add<Diagnostics>(*object.Parent()->Get<TezRootController>());
});

}  // namespace
}  // namespace tez
