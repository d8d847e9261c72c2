#pragma once

#include <string_view>

#include "core/Enums.h"

namespace tez {

// The game of today's training that is to be played next.
enum class TezTrainingState { Game1, Game2, Game3, Game4, Game5, Game6, Done = 7 };

template <>
struct EnumTraits<TezTrainingState> {
  using enum TezTrainingState;
  static constexpr std::string_view name = "TezTrainingState";
  static constexpr EnumMember<TezTrainingState> members[] = {
      {Game1, "Game1"}, {Game2, "Game2"}, {Game3, "Game3"}, {Game4, "Game4"},
      {Game5, "Game5"}, {Game6, "Game6"}, {Done, "Done"},
  };
};

}  // namespace tez
