#pragma once

#include <array>

#include "core/Enums.h"

namespace tez {

enum class PreTileColor : unsigned char { BLACK, BLUE, BROWN, GREEN, GREY, ORANGE, PINK, RED, VIOLET, WHITE, YELLOW };

template <>
struct EnumTraits<PreTileColor> {
  using enum PreTileColor;
  static constexpr std::string_view name = "PreTileColor";
  static constexpr EnumMember<PreTileColor> members[] = {
      {BLACK, "BLACK"}, {BLUE, "BLUE"}, {BROWN, "BROWN"},   {GREEN, "GREEN"}, {GREY, "GREY"},    {ORANGE, "ORANGE"},
      {PINK, "PINK"},   {RED, "RED"},   {VIOLET, "VIOLET"}, {WHITE, "WHITE"}, {YELLOW, "YELLOW"}};
};

// The name of one colour, printed in another.
struct PreWord {
  // A colour in common, whether as word or as ink.
  constexpr bool CanMatch(PreWord other) const { return other.Has(spellingColor) || other.Has(shadingColor); }
  constexpr bool Has(PreTileColor color) const { return color == spellingColor || color == shadingColor; }
  auto operator<=>(const PreWord&) const = default;

  PreTileColor spellingColor;
  PreTileColor shadingColor;
};

struct PrePuzzle {
  static constexpr int kPairs = 6;
  using Side = std::array<PreWord, kPairs>;

  Side left;
  Side right;
};

struct PreGameData {
  // In each, all six left words can be paired with different right ones.
  static const std::array<PrePuzzle, 240> Puzzles;
};

}  // namespace tez
