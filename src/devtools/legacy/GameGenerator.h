#pragma once

#include <array>

#include "devtools/legacy/ButtonScript.h"
#include "devtools/legacy/LegacyView.h"

namespace tez {

// The legacy colour-word scene: deals two columns of tiles, and holds what they share. It has no score and no end.
class GameGenerator final : public Component {
 public:
  static constexpr int puzzleDimensionY = 6;

  // The tile that waits for one of the other column.
  ButtonScript* selected = nullptr;

 private:
  using Side = ButtonScript::Side;
  using Column = std::array<PreWord, puzzleDimensionY>;

  void Awake() override;
  static std::array<Column, 2> GeneratePuzzleFactor2();

  LegacyView view{*this, "Colour-word matching", "Pair tiles that share a colour,\nas word or as ink."};
};

}  // namespace tez
