#include "platform/qt/FontConfigReadAhead.h"

#include <fontconfig/fontconfig.h>

namespace tez {

FontConfigReadAhead::FontConfigReadAhead() : reading([] { FcInit(); }) {}

FontConfigReadAhead::~FontConfigReadAhead() { reading.join(); }

}  // namespace tez
