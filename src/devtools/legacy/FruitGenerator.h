#pragma once

#include <array>
#include <string_view>

#include "devtools/legacy/LegacyView.h"
#include "platform/scene/Touch.h"

namespace tez {

// The legacy fruit scene: tap the half that holds more of the target fruit. More kinds come as the score grows.
class FruitGenerator final : public Component {
 public:
  static constexpr int fruitCount = 9;
  static constexpr int kTilesPerSide = 21;
  using Half = std::array<int, kTilesPerSide>;

  struct Puzzle {
    // Some target fruit always shows, and never as much on the left as on the right.
    static Puzzle Draw(int maxFruits);
    int TargetsOn(int side) const;

    int selectedFruit = 0;
    // Left, then right.
    std::array<Half, 2> fruitTiles{};
  };

 private:
  void Awake() override;
  void AddHalf(int side);
  void ArrayGenerator();
  void GeneratePuzzle();
  void HandlePress(const TouchStart& press);

  LegacyView view{*this, "Fruit comparison", "Tap the side that has more of this fruit."};
  int score = 0;
  Puzzle puzzle;
  // By fruit number.
  std::array<std::string_view, fruitCount> fruitSprites;

  // A tile has no behaviour of its own.
  using FruitScript = Sprite;
  FruitScript* targetTile = nullptr;
  std::array<std::array<FruitScript*, kTilesPerSide>, 2> tiles{};
};

}  // namespace tez
