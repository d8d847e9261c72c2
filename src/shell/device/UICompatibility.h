#pragma once

#include "platform/scene/Touch.h"

namespace tez::UICompatibility {

// Whether widgets shield the world beneath them from touches.
inline void SetCompatibility(bool value) { Touch::Instance().blockedByWidgets = value; }

}  // namespace tez::UICompatibility
