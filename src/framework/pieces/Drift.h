#pragma once

#include "framework/pieces/TezGamePiece.h"

namespace tez {

inline constexpr float kDriftDelay = 0.1f;

// After kDriftDelay each piece sets off in a random direction, at a random speed between the two.
inline void StartDrifting(const Pieces& pieces, float minSpeed, float maxSpeed) {
  for (TezGamePiece* piece : pieces) {
    const float speed = Random::Range(minSpeed, maxSpeed);
    piece->StartMovement(kDriftDelay, speed, Random::InsideUnitCircle());
  }
}

}  // namespace tez
