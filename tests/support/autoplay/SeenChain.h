#pragma once

#include "support/autoplay/SharpPlayer.h"

namespace tez {

inline bool IsStartMarker(const SeenPiece& piece) { return piece.scale < 0.5f; }

// The links of a winding chain, from the one at the start markers on. Throws where it would fork.
inline SeenPieces FollowChain(const Screen& screen) {
  SeenPieces left = Where(screen.Pieces(), std::not_fn(IsStartMarker));
  Vec2 at = Where(screen.Pieces(), IsStartMarker).at(0).position;
  SeenPieces chain;
  while (!left.empty()) {
    chain.push_back(TheOne(left, [&](const SeenPiece& piece) { return Distance(piece.position, at) < 1.15f; }));
    at = chain.back().position;
    std::erase_if(left, [&](const SeenPiece& piece) { return IsAt(piece, at); });
  }
  return chain;
}

}  // namespace tez
