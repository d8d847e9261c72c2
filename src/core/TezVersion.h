/*
 * Makes the service's version text available to the game as TezVersion::version.
 */
#pragma once

#include "service/Version.h"

namespace tez::TezVersion {

inline constexpr const char* version = kVersionText;

}  // namespace tez::TezVersion
