/*
 * Switches a category symbol between lit and unlit, either at once or through a delayed sequence
 * kept in `lighting`.
 */
#include "shell/panels/TezCategoryIcon.h"

#include "shell/panels/TezUIJuicePop.h"

namespace tez {

void TezCategoryIcon::Initialize(TezCategoryType category, bool enabled) {
  Set("category", static_cast<int>(category));
  Reset(enabled);
}

void TezCategoryIcon::Reset(bool enabled) {
  // Stops a light-up that is still waiting, which would otherwise light the icon after it was
  // reset to unlit.
  lighting.Kill();
  Set("lit", enabled);
}

void TezCategoryIcon::Animate(float delay) {
  // The callback holds its own copy of the widget handle, not `this`. A delay of 0.5 lights the
  // icon after 0.7 s.
  lighting = Sequence(Life()).AppendInterval(delay + 0.2f).AppendCallback([icon = Widget(*this)] {
    icon.Set("lit", true);
    ElasticPop(icon, 0.8f, 0);
  });
}

}  // namespace tez
