// Totally Unique: follow the chain, and tap each piece that shares neither shape nor colour with one tapped before.

#include "framework/TezChainGame.h"
#include "framework/rules/Kinship.h"
#include "games/game047/Levels.h"

namespace tez::game047 {
namespace {

constexpr SpeedGrade kGrade{.thresholds = kQuarterSeconds};

// A look with one of the palette's first `used` shapes, or else one of its first `used` colours.
TezGamePieceModel DrawRepeat(const Palette& palette, int used) {
  const int earlier = Random::Range(0, used);
  return RandomBoolean() ? LetteredLook(palette.shapes[earlier], RandomOne(palette.colors))
                         : LetteredLook(RandomOne(palette.shapes), palette.colors[earlier]);
}

class TezGame047LogicController final : public TezChainGame {
  void InitPieces() override {
    const auto& level = BeginQuestion(kLevels);
    Palette palette = kKinshipLadder.At(level.modelList);
    palette.Shuffle();

    enum Link { Good, Bad };
    std::vector<Link> pieceOrder(level.numOfGoodObjects, Good);
    pieceOrder.insert(pieceOrder.end(), level.numOfBadObjects - 1, Bad);
    Shuffle(std::span(pieceOrder).subspan(1));

    goodPieces.clear();
    for (const Link link : pieceOrder) {
      const int used = static_cast<int>(goodPieces.size());
      if (link == Good) {
        goodPieces.push_back(&board.Add(LetteredLook(palette.shapes.at(used), palette.colors.at(used))));
      } else {
        board.Add(DrawRepeat(palette, used));
      }
    }
  }

  void PlacePieces() override { PlaceAt(board, LayChain(board.size())); }

  void UpdateInstructions() override { ConfigureUIText(Instruction("text1"), false); }

  void Process(TezGamePiece& tapped) override {
    const bool isNext = &tapped == goodPieces[StepsTaken()];
    if (isNext) Vanish(tapped);
    AnswerStep(isNext, kGrade, static_cast<int>(goodPieces.size()));
  }

  // In the chain's order.
  Pieces goodPieces;
};

const GameTemplate<TezGame047LogicController> kTemplate(TezGameType::Game047);

}  // namespace
}  // namespace tez::game047
