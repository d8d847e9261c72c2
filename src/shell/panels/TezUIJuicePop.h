#pragma once

#include "platform/ui/Widget.h"

namespace tez {

// After the delay the widget shrinks for an instant, and springs back to its size.
Tween ElasticPop(const Widget& widget, float startScale, float delay, float seconds = 0.4f);

namespace TezUIJuicePop {

// Pops every visible element, at or below `scope`, that holds a Pop, each after its own short delay.
void Execute(const Widget& scope);

}  // namespace TezUIJuicePop
}  // namespace tez
