/*
 * Shows a number as text and as a bar that grows to its share of the scale.
 */
#include "shell/statistics/TezProgressBar.h"

#include <algorithm>

namespace tez {

void TezProgressBar::SetValue(float value) const {
  constexpr float kSliver = 0.05f;
  const bool isPercentile = GetBool("isPercentile");
  const float scale = isPercentile ? 100 : 2000;
  Set("text", std::to_string(static_cast<int>(value)) + (isPercentile ? "%" : ""));
  Set("share", 0);
  // A percentile of 50 fills half the bar, while 0 still shows a sliver of 0.05.
  Play(Animate("share", std::max(value / scale, kSliver), 1));
}

}  // namespace tez
