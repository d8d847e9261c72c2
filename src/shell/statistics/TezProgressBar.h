#pragma once

#include "platform/ui/Widget.h"

namespace tez {

// The handle on a QuotientBar, which shows a brain quotient or a percentile.
class TezProgressBar : public Widget {
 public:
  TezProgressBar(const Widget& scope, std::string_view name) : Widget(scope, name, "isPercentile") {}

  // The bar grows from empty, every time.
  void SetValue(float value) const;
};

}  // namespace tez
