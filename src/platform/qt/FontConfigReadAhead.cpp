#include "platform/qt/FontConfigReadAhead.h"

#include <fontconfig/fontconfig.h>

#include "platform/scene/Ahead.h"

namespace tez {
namespace {

// Made and waited for on the main thread.
Ahead<>& Reading() {
  static Ahead<> reading;
  return reading;
}

}  // namespace

FontConfigReadAhead::FontConfigReadAhead() {
  Reading() = Ahead<>([] { FcInit(); });
}

FontConfigReadAhead::~FontConfigReadAhead() { Reading() = {}; }

void FontConfigReadAhead::Wait() { Reading().Wait(); }

}  // namespace tez
