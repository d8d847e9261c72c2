#pragma once

#include "catalogue/TezGameType.h"
#include "platform/ui/Value.h"

namespace tez {

// One entry of the games list. Level and favourite marker are read afresh each time.
struct TezGameListItem {
  // What GameListItem.qml shows.
  Row ToRow() const;
  void ToggleFavorite() const;
  void Play() const;

  TezGameType gameType = TezGameType::Template;
};

}  // namespace tez
