/*
 * Slides the board into view when the panel shows and back to its parked place on closing. Closing
 * turns input off at once, but the board is deactivated, the panel hidden and the rest of the
 * screen uncovered only when the slide completes.
 */
#include "shell/colourword/ColourWordPanel.h"

#include "platform/scene/Touch.h"
#include "platform/ui/Widgets.h"

namespace tez {
namespace {

constexpr Vec2 kParked{0, 11.85f};

}  // namespace

void ColourWordPanel::Awake() {
  StageWidget(view, "stage").Frame(PreBoard::kBounds);
  prereleaseRoot = &Object().AddChild("Prerelease");
  prereleaseRoot->position = kParked;
  const auto& game =
      prereleaseRoot->Add<TezPreGameController>([this](bool canReset) { view.Set("solved", !canReset); });
  prereleaseRoot->SetActive(false);

  view.On("close", [this] { Action_ClosePrerelease(); });
  view.On("reset", [&game] { game.Action_ResetGame(); });
}

void ColourWordPanel::OnShow() {
  covering(true);
  prereleaseRoot->SetActive(true);
  view.SetEnabled(true);
  Slide({});
  Touch::Instance().enabled = true;
}

void ColourWordPanel::Action_ClosePrerelease() {
  // The view is disabled while the board slides out, so a second press does nothing.
  if (!view.GetBool("enabled")) return;
  view.SetEnabled(false);
  Touch::Instance().enabled = false;
  Slide(kParked).OnComplete([this] { HidePrereleaseRoot(); });
}

void ColourWordPanel::HidePrereleaseRoot() {
  prereleaseRoot->SetActive(false);
  Hide();
  covering(false);
}

Tween ColourWordPanel::Slide(Vec2 to) {
  // Ends a slide still running, so that two do not move the board at once.
  slide.Kill();
  return slide = Play(MoveTo(*prereleaseRoot, to, 0.4f).Eased(Ease::OutQuart));
}

}  // namespace tez
