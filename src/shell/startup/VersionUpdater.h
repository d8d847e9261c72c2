/*
 * Writes the program's version, with a v before it, into a label.
 */
#pragma once

#include <string>

#include "core/TezVersion.h"
#include "platform/ui/Widgets.h"

namespace tez {

inline void ShowVersion(const TextWidget& label) { label.SetText(std::string("v") + TezVersion::version); }

}  // namespace tez
