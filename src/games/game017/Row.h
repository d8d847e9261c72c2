#pragma once

#include <algorithm>
#include <functional>

#include "framework/rules/LookLadder.h"

namespace tez::game017 {

inline constexpr int kRowLength = 5;

inline bool SharesATrait(const Looks& row) {
  const auto share = [&](auto trait) { return std::ranges::count(row, row.front().*trait, trait) == kRowLength; };
  return share(&TezGamePieceModel::shapeType) || share(&TezGamePieceModel::colorType);
}

// Looks that all have the key's colour or all its shape, but for the intruder.
inline Looks DrawRow(const Looks& pool, const TezGamePieceModel& key, bool hasIntruder) {
  const auto matches = [&, byColor = RandomBoolean()](const TezGamePieceModel& look) {
    return byColor ? look.colorType == key.colorType : look.shapeType == key.shapeType;
  };
  while (true) {
    Looks row = DrawLooks(Filtered(pool, matches), kRowLength);
    if (!hasIntruder) return row;
    row[Random::Range(0, kRowLength)] = RandomOne(Filtered(pool, std::not_fn(matches)));
    // By chance all five may have the other trait in common.
    if (!SharesATrait(row)) return row;
  }
}

}  // namespace tez::game017
