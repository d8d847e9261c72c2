#include "devtools/legacy/GameGenerator.h"

#include "core/ShuffleCyclic.h"
#include "framework/pieces/Appearance.h"
#include "platform/scene/Templates.h"

namespace tez {
namespace {

constexpr int maxPerCategory = std::size(EnumTraits<PreTileColor>::members);
// Row i takes its second pair of colours from this far down the orders, where the last row's own are too.
constexpr int kSpareOffset = maxPerCategory - GameGenerator::puzzleDimensionY;

const Template kScene(
    "LegacyColourWords", [](SceneObject& scene) { scene.Add<GameGenerator>(); }, Template::Kind::Scene);

template <class T, int count>
std::array<T, count> RandomOrder() {
  std::array<T, count> order;
  for (int i = 0; i < count; ++i) order[i] = static_cast<T>(i);
  ShuffleCyclic(order);
  return order;
}

// One colour of the tile and one of the spare, either way round.
PreWord DrawPartner(PreWord tile, PreWord spare) {
  const auto [w, c] = tile;
  const auto [w5, c5] = spare;
  const PreWord partners[] = {{w, c5}, {c, c5}, {w5, w}, {w5, c}, {c, w5}, {w, w5}, {c5, w}, {c5, c}};
  return RandomOne(partners);
}

}  // namespace

void GameGenerator::Awake() {
  // The tiles are translucent, and light inks need a dark ground.
  Object().Add<Box>(LegacyView::kBounds.Size(), 0.29f).color = kSlate;

  const auto thePuzzle = GeneratePuzzleFactor2();
  for (const Side side : {Side::Left, Side::Right}) {
    for (int row = 0; row < puzzleDimensionY; ++row) {
      SceneObject& tile = Object().AddChild(side == Side::Left ? "ButtonScriptLeft" : "ButtonScriptRight");
      tile.position = {side == Side::Left ? -1.43f : 1.43f, 3.6f - 1.44f * row};
      tile.Add<ButtonScript>(*this, side, row, thePuzzle[static_cast<int>(side)][row]);
    }
  }
}

std::array<GameGenerator::Column, 2> GameGenerator::GeneratePuzzleFactor2() {
  const auto positionPuzzleRight = RandomOrder<int, puzzleDimensionY>();
  const auto prePuzzleWord = RandomOrder<PreTileColor, maxPerCategory>();
  const auto prePuzzleColor = RandomOrder<PreTileColor, maxPerCategory>();
  const auto wordAt = [&](int i) { return PreWord{prePuzzleWord[i], prePuzzleColor[i]}; };

  Column left;
  Column right;
  for (int row = 0; row < puzzleDimensionY; ++row) {
    left[row] = wordAt(row);
    right[positionPuzzleRight[row]] = DrawPartner(left[row], wordAt(row + kSpareOffset));
  }
  return {left, right};
}

}  // namespace tez
