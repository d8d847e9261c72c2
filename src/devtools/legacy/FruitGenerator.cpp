/*
 * Runs a counting game in rounds: fruit numbers are drawn for two halves of tiles, and a tap on a
 * half is judged by the counts of the target fruit. Awake builds the cards and tiles once, and
 * GeneratePuzzle then only swaps their images, so the tiles must exist before the first round. A
 * tap goes through HandlePress, which scores it and deals again. The puzzle holds numbers, and
 * fruitSprites, reshuffled for each round, turns them into pictures.
 */
#include "devtools/legacy/FruitGenerator.h"

#include <algorithm>

#include "core/CustomDebug.h"
#include "core/ShuffleCyclic.h"
#include "platform/scene/Templates.h"

namespace tez {
namespace {

constexpr std::array<std::string_view, FruitGenerator::fruitCount> kPictures = {
    "prototypes/apple", "legacy/banana",    "legacy/cherries",   "prototypes/grapes", "legacy/orange",
    "legacy/pear",      "legacy/pineapple", "legacy/strawberry", "legacy/watermelon"};
constexpr std::array<std::string_view, 2> kHalfNames = {"FruitSpriteLeft", "FruitSpriteRight"};
constexpr Vec2 kHalfSize{2.88f, 7.2f};

const Template kScene(
    "LegacyFruit", [](SceneObject& scene) { scene.Add<FruitGenerator>(); }, Template::Kind::Scene);

// Scores 0 to 2 give 2 kinds and a score of 3 gives 3; from 18 on it stays at 8, below the 9
// pictures.
int MaxFruits(int score) { return std::min(2 + score / 3, 8); }

}  // namespace

FruitGenerator::Puzzle FruitGenerator::Puzzle::Draw(int maxFruits) {
  Puzzle puzzle;
  do {
    puzzle.selectedFruit = Random::Range(0, maxFruits);
    for (Half& half : puzzle.fruitTiles) std::ranges::generate(half, [&] { return Random::Range(0, maxFruits); });
  } while (puzzle.TargetsOn(0) + puzzle.TargetsOn(1) == 0);

  // A tie has at least one target on each side, since the loop above rules out a total of zero, so
  // the search always finds one. Changing it breaks the tie: 7 and 7 become 6 and 7. The
  // replacement, 0 or 1, is a valid fruit number as long as maxFruits is at least 2.
  if (puzzle.TargetsOn(0) == puzzle.TargetsOn(1)) {
    Half& loser = puzzle.fruitTiles[Random::Range(0, 2)];
    *std::find(loser.rbegin(), loser.rend(), puzzle.selectedFruit) = puzzle.selectedFruit == 0 ? 1 : 0;
  }
  return puzzle;
}

int FruitGenerator::Puzzle::TargetsOn(int side) const {
  return static_cast<int>(std::ranges::count(fruitTiles[side], selectedFruit));
}

void FruitGenerator::Awake() {
  targetTile = &AddCard(Object(), "Target", {0, 3.7f}, {1.6f, 1.6f}).Add<FruitScript>("", Vec2{1.2f, 1.2f});
  AddHalf(0);
  AddHalf(1);
  Touch::Instance().rawPressed.Connect(*this, [this](const TouchStart& press) { HandlePress(press); });
  GeneratePuzzle();
}

void FruitGenerator::AddHalf(int side) {
  SceneObject& half = AddCard(Object(), std::string(kHalfNames[side]), {side == 0 ? -1.56f : 1.56f, -0.9f}, kHalfSize);
  half.Add<Collider>().boxSize = kHalfSize;
  for (int i = 0; i < kTilesPerSide; ++i) {
    tiles[side][i] = &half.Add<FruitScript>("", Vec2{0.76f, 0.76f});
    const int row = i / 3;
    tiles[side][i]->offset = {(i % 3 - 1) * 0.89f, (3 - row) * 0.99f};
  }
}

void FruitGenerator::ArrayGenerator() {
  fruitSprites = kPictures;
  ShuffleCyclic(fruitSprites);
}

void FruitGenerator::GeneratePuzzle() {
  ArrayGenerator();
  puzzle = Puzzle::Draw(MaxFruits(score));
  CustomDebug::Log("{} vs {}", puzzle.TargetsOn(0), puzzle.TargetsOn(1));

  view.score.SetNumber(score);
  targetTile->image = fruitSprites[puzzle.selectedFruit];
  for (const int side : {0, 1}) {
    for (int i = 0; i < kTilesPerSide; ++i) tiles[side][i]->image = fruitSprites[puzzle.fruitTiles[side][i]];
  }
}

void FruitGenerator::HandlePress(const TouchStart& press) {
  CustomDebug::Log("Click");
  CustomDebug::Log("({:.1f}, {:.1f})", press.position.x, press.position.y);
  if (!press.picked) return;
  CustomDebug::Log("Enter.");
  CustomDebug::Log("{}", press.picked->name);
  const auto half = std::ranges::find(kHalfNames, press.picked->name);
  if (half == kHalfNames.end()) return;

  const int side = static_cast<int>(half - kHalfNames.begin());
  // The score has to be settled before the next puzzle replaces this one. A wrong half costs
  // nothing but still brings a new round.
  if (puzzle.TargetsOn(side) > puzzle.TargetsOn(1 - side)) ++score;
  CustomDebug::Log("{}", score);
  GeneratePuzzle();
}

}  // namespace tez
