/*
 * Checks and stores how strongly a game trains each category, and gives each category its colour.
 * The constructor derives the list of trained categories from the weights once, and the text form
 * reads that list. Weights and colours are indexed by the enumerator's value, so both must follow
 * the order of TezCategoryType.
 */
#include "catalogue/TezCategory.h"

#include <fmt/format.h>

#include <numeric>
#include <stdexcept>

#include "core/CustomDebug.h"

namespace tez {

TezCategory::TezCategory(float awareness, float reflex, float reasoning, float patience, float precision,
                         float adaptability)
    : weights{awareness, reflex, reasoning, patience, precision, adaptability} {
  // Summing in double and rounding once hides the error of single weights: 0.6f + 0.4f is about
  // 1.00000003, which becomes exactly 1 as a float.
  if (static_cast<float>(std::accumulate(weights.begin(), weights.end(), 0.0)) != 1) {
    constexpr auto kMessage = "The sum of all categories needs to sum up to 100%";
    CustomDebug::LogError("{}", kMessage);
    throw std::invalid_argument(kMessage);
  }
  for (const auto type : EnumEnumerable<TezCategoryType>()) {
    if (CategoryValue(type) > 0) types.push_back(type);
  }
}

float TezCategory::CategoryValue(TezCategoryType type) const {
  const auto index = static_cast<std::size_t>(type);
  return index < weights.size() ? weights[index] : 0;
}

std::string TezCategory::ToString() const {
  std::vector<std::string_view> names;
  for (const auto type : types) names.push_back(EnumName(type));
  return fmt::format(R"(["{}"])", fmt::join(names, R"(",")"));
}

Color TezCategoryDataConst::Color(TezCategoryType type) {
  static constexpr std::array<tez::Color, kCategoryCount> kColors = {
      Color::Rgb(187, 17, 225),  // Awareness
      Color::Rgb(255, 75, 103),  // Reflex
      Color::Rgb(255, 205, 0),   // Reasoning
      Color::Rgb(255, 149, 0),   // Patience
      Color::Rgb(89, 200, 250),  // Precision
      Color::Rgb(80, 227, 193),  // Adaptability
  };
  // Unlike CategoryValue, at() throws std::out_of_range for a value that is no category.
  return kColors.at(static_cast<std::size_t>(type));
}

}  // namespace tez
