#pragma once

#include "catalogue/TezCategory.h"
#include "platform/ui/Widget.h"

namespace tez {

// The handle on a CategoryIcon: a category's symbol on a disc, in its colour when enabled and a faint shadow when not.
class TezCategoryIcon : public Widget {
 public:
  TezCategoryIcon(const Widget& scope, std::string_view name) : Widget(scope, name, "lit") {}

  void Initialize(TezCategoryType category, bool enabled);
  void Reset(bool enabled);
  // Lights up with a pop, 0.2 s after the delay.
  void Animate(float delay);

 private:
  Tween lighting;
};

}  // namespace tez
