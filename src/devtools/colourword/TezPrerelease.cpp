/*
 * Instantiates TezModel's storage code for the colour-word game's document.
 */
#include "devtools/colourword/TezPrerelease.h"

#include "data/models/TezModelStorage.h"

namespace tez {

template class TezModel<TezPrereleaseModel>;

}  // namespace tez
