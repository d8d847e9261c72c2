#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/Enums.h"
#include "platform/scene/Geometry.h"

namespace tez {

enum class TezCategoryType { Awareness, Reflex, Reasoning, Patience, Precision, Adaptability };

template <>
struct EnumTraits<TezCategoryType> {
  using enum TezCategoryType;
  static constexpr std::string_view name = "TezCategoryType";
  static constexpr EnumMember<TezCategoryType> members[] = {
      {Awareness, "Awareness"}, {Reflex, "Reflex"},       {Reasoning, "Reasoning"},
      {Patience, "Patience"},   {Precision, "Precision"}, {Adaptability, "Adaptability"},
  };
};

inline constexpr int kCategoryCount = EnumCount<TezCategoryType>();

// One game's weights over the six categories.
class TezCategory {
 public:
  // Throws std::invalid_argument unless the weights sum to exactly 1.
  TezCategory(float awareness, float reflex, float reasoning, float patience, float precision, float adaptability);

  // 0 for a value that is no category.
  float CategoryValue(TezCategoryType type) const;
  // The categories that the game trains, in order.
  const std::vector<TezCategoryType>& CategoryTypes() const { return types; }
  // Their names, as a JSON array.
  std::string ToString() const;

 private:
  std::array<float, kCategoryCount> weights;
  std::vector<TezCategoryType> types;
};

namespace TezCategoryDataConst {

tez::Color Color(TezCategoryType type);

}  // namespace TezCategoryDataConst
}  // namespace tez
