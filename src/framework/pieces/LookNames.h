#pragma once

#include "framework/pieces/Appearance.h"

// `using namespace looks;` lets a table say Circle and Red. Two `using enum` in one scope would clash over None.
namespace tez::looks {

using TezShapeType::Triangle, TezShapeType::Square, TezShapeType::Circle, TezShapeType::Cross, TezShapeType::Diamond,
    TezShapeType::Star, TezShapeType::Heart, TezShapeType::Clover, TezShapeType::Moon, TezShapeType::Hexagon,
    TezShapeType::Hourglass, TezShapeType::Bow, TezShapeType::TriangleFlipped;

using TezColorType::White, TezColorType::Green, TezColorType::Aqua, TezColorType::Blue, TezColorType::Yellow,
    TezColorType::Red, TezColorType::Orange, TezColorType::Purple, TezColorType::Pink;

}  // namespace tez::looks
