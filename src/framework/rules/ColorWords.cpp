/*
 * Finds colour words by exact, case-sensitive name and translates them under a key that ends in
 * that name.
 */
#include "framework/rules/ColorWords.h"

#include <algorithm>
#include <stdexcept>

#include "platform/device/Localisation.h"

namespace tez {

std::string ColorWord::Text() const { return Localisation::Text("match/colors/" + std::string(name)); }

const ColorWord& ColorWordNamed(std::string_view name) {
  const auto found = std::ranges::find(kColorWords, name, &ColorWord::name);
  if (found == kColorWords.end()) throw std::invalid_argument("There is no colour word " + std::string(name));
  // Refers into kColorWords, so it never dangles.
  return *found;
}

}  // namespace tez
