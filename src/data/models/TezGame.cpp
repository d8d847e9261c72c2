/*
 * Builds the load and save code of the device settings once, for other sources to link.
 */
#include "data/models/TezGame.h"

#include "data/models/TezModelStorage.h"

namespace tez {

template class TezModel<TezGameModel>;

}  // namespace tez
