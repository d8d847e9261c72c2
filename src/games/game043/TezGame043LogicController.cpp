// Bad Link: each link of a chain keeps the shape or the colour of the one before. Tap the first that keeps neither.

#include "framework/TezChainGame.h"
#include "framework/rules/Kinship.h"
#include "games/game043/Levels.h"

namespace tez::game043 {
namespace {

constexpr SpeedGrade kGrade{.thresholds = {0.5, 1.0, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0, 3.5}, .perLevel = 0.05, .cap = 50};

// Another of `count` indices: a neighbour, or from either end a leap. The first never leaps to the last.
int StepFrom(int index, int count) {
  if (index == 0) return Random::Range(1, count - 1);
  if (index == count - 1) return Random::Range(0, count - 1);
  return index + (RandomBoolean() ? 1 : -1);
}

class TezGame043LogicController final : public TezChainGame {
  void InitPieces() override {
    const auto& level = BeginQuestion(kLevels);
    Palette palette = kKinshipLadder.At(level.modelList);
    palette.Shuffle();
    const int side = static_cast<int>(palette.shapes.size());
    const auto addLink = [&](int shape, int color) {
      return &board.Add(LetteredLook(palette.shapes[shape], palette.colors[color]));
    };

    const int badIndex = Random::Range(1, level.numOfObjects - 1);
    int shape = 0;
    int color = 0;
    addLink(shape, color);
    for (int i = 1; i < level.numOfObjects; ++i) {
      if (i == badIndex) {
        const std::pair broken{StepFrom(shape, side), StepFrom(color, side)};
        badPiece = addLink(broken.first, broken.second);
        if (level.masterLevel) std::tie(shape, color) = broken;
      } else {
        int& trait = RandomBoolean() ? shape : color;
        trait = StepFrom(trait, side);
        addLink(shape, color);
      }
    }
  }

  void PlacePieces() override { PlaceAt(board, LayChain(board.size())); }

  void UpdateInstructions() override { ConfigureUIText(Instruction("text1"), false); }

  void Process(TezGamePiece& tapped) override { Answer(&tapped == badPiece, kGrade); }

  TezGamePiece* badPiece = nullptr;
};

const GameTemplate<TezGame043LogicController> kTemplate(TezGameType::Game043);

}  // namespace
}  // namespace tez::game043
