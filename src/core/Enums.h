#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "core/Shuffle.h"

namespace tez {

template <class E>
struct EnumMember {
  E value;
  std::string_view name;
};

// Specialise it to give an enumeration names, in ascending order of value:
//
//   template <>
//   struct EnumTraits<Suit> {
//     static constexpr std::string_view name = "Suit";
//     static constexpr EnumMember<Suit> members[] = {{Suit::Clubs, "Clubs"}, {Suit::Hearts, "Hearts"}};
//   };
template <class E>
struct EnumTraits;

template <class E>
concept NamedEnum = requires {
  EnumTraits<E>::members;
};

template <NamedEnum E>
constexpr int EnumCount() {
  return static_cast<int>(std::size(EnumTraits<E>::members));
}

template <NamedEnum E>
std::vector<E> EnumEnumerable() {
  std::vector<E> values;
  for (const auto& member : EnumTraits<E>::members) values.push_back(member.value);
  return values;
}

// Empty for a value that is no member.
template <NamedEnum E>
constexpr std::string_view EnumName(E value) {
  for (const auto& member : EnumTraits<E>::members) {
    if (member.value == value) return member.name;
  }
  return {};
}

// The member of exactly that name.
template <NamedEnum E>
constexpr std::optional<E> EnumByName(std::string_view name) {
  for (const auto& member : EnumTraits<E>::members) {
    if (member.name == name) return member.value;
  }
  return std::nullopt;
}

template <NamedEnum E>
constexpr bool IsEnumType(std::string_view name) {
  return EnumByName<E>(name).has_value();
}

template <NamedEnum E>
E RandomEnum() {
  return RandomOne(EnumTraits<E>::members).value;
}

}  // namespace tez
