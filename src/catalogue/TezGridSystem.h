#pragma once

#include <string_view>

#include "core/Enums.h"
#include "platform/scene/Geometry.h"

namespace tez {

enum class TezGameUIType { Square, Rectangle };

template <>
struct EnumTraits<TezGameUIType> {
  using enum TezGameUIType;
  static constexpr std::string_view name = "TezGameUIType";
  static constexpr EnumMember<TezGameUIType> members[] = {{Square, "Square"}, {Rectangle, "Rectangle"}};
};

// The play area of a layout, in world units.
struct TezGridSystem {
  TezGameUIType uiType;
  Bounds gameBounds;
};

// The square is the top of the rectangle, and leaves room for answer buttons below.
inline constexpr TezGridSystem kTezSquareGridSystem{TezGameUIType::Square, {{-10.f / 3, -8.f / 3}, {10.f / 3, 4}}};
inline constexpr TezGridSystem kTezRectangleGridSystem{TezGameUIType::Rectangle, {{-10.f / 3, -4}, {10.f / 3, 4}}};

namespace TezGridSystemFactory {

constexpr const TezGridSystem& GridSystem(TezGameUIType uiType) {
  return uiType == TezGameUIType::Square ? kTezSquareGridSystem : kTezRectangleGridSystem;
}

}  // namespace TezGridSystemFactory
}  // namespace tez
