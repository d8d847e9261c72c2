#pragma once

#include <charconv>
#include <optional>
#include <string_view>

#include "core/CustomDebug.h"
#include "core/Enums.h"

namespace tez {

// The member that the text names, or gives by its number. Anything else is none, after a warning.
template <NamedEnum E>
std::optional<E> ToEnum(std::string_view text) {
  if (const std::optional<E> named = EnumByName<E>(text)) return named;
  int number = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
  if (error != std::errc{} || end != text.end()) {
    CustomDebug::LogWarning("{} is not a member of the {} enumeration.", text, EnumTraits<E>::name);
    return std::nullopt;
  }
  if (EnumName(static_cast<E>(number)).empty()) {
    CustomDebug::LogWarning("{} is not an underlying value of the enumeration.", text);
    return std::nullopt;
  }
  return static_cast<E>(number);
}

}  // namespace tez
